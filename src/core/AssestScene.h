#pragma once

#include <string>

#include "base/Connection.h"
#include "engine/Scene.h"
#include "gui/Root.h"
#include "platform/AssetUpdater.h"

namespace core {

struct Context;

/// Asks the update endpoint whether this build is current, installs an asset update if there is one, and leads to the
/// login scene. An outdated build never gets past it.
class AssestScene : public engine::Scene {
public:
    AssestScene(engine::Engine& engine, Context& context);

private:
    void keepChecking();
    void sendCheck();
    std::string checkAddress() const;
    void serverVerCallBack(bool success, const std::string& body);
    void offerNewPackage(const std::string& body);
    void updateAssets();
    void showUpdate(platform::AssetUpdater::State state, int value);
    void showProgress(int percent, std::string status);

    Context& m_context;
    engine::Ref<gui::Root> m_root;
    base::Connection m_resend;
    std::string m_downloadUrl;
};

} // namespace core
