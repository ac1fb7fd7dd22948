#pragma once

#include "features/login/road/LoginRoad.h"
#include "platform/AssetUpdater.h"

namespace login {

/// The road of the channel store's own build, through the endpoint's services for that store. Its server list can
/// demand an asset update.
class StoreRoad : public LoginRoad {
public:
    StoreRoad(core::Context& context, Login& login) : LoginRoad(context, login) {}

    void begin() override;
    void login() override;
    StatusLabel statusLabel(int status) const override;

private:
    void getServerList();
    void loginCallBack(const std::optional<std::string>& body);
    void updateAssetsManager();
    void showUpdate(platform::AssetUpdater::State state, int value);
    void connetOK() override;
    void connetClose() override;
    void loginGame(const proto::member::STCmemberLogin& reply) override;

    std::string m_updateUrl;
};

} // namespace login
