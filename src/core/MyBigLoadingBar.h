#pragma once

#include "core/AssetLoad.h"
#include "engine/Ref.h"

namespace core {

struct Context;
class LoadingView;

/// Loads armature files without leaving the running scene, behind the loading view or without it.
class MyBigLoadingBar {
public:
    explicit MyBigLoadingBar(Context& context);

    void showLoadingBar();
    void hideLoadingBar();

    /// Cancels a load that is still running; so does a logout.
    void loadingAsset(std::vector<std::string> files, std::function<void()> callback);
    void cleanLastAsset() { m_load.unload(); }

private:
    Context& m_context;
    AssetLoad m_load;
    engine::Ref<LoadingView> m_view;
    base::Connection m_onLogout;
};

} // namespace core
