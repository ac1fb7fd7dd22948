/*
 * Joins an AssetLoad to an optional loading view on the running scene. The two are independent:
 * neither the end of a load nor a logout removes the view, so whoever showed it must hide it.
 */
#include "core/MyBigLoadingBar.h"

#include "core/Context.h"
#include "core/Layers.h"
#include "core/LoadingView.h"

namespace core {

MyBigLoadingBar::MyBigLoadingBar(Context& context)
    : m_context(context),
      m_load(context.engine),
      m_onLogout(context.session.loggedOut.connect([this] { m_load.cancel(); })) {}

void MyBigLoadingBar::showLoadingBar() {
    if (m_view.isRunning()) return;
    m_view = m_context.engine.runningScene()->add<LoadingView>(m_context);
    m_view->setZ(kLoadingViewZ);
}

void MyBigLoadingBar::hideLoadingBar() {
    m_view.remove();
}

void MyBigLoadingBar::loadingAsset(std::vector<std::string> files, std::function<void()> callback) {
    const auto showProgress = [this](int percent) {
        // Tested at each step, because the view may never have been shown or may be hidden while
        // the load goes on.
        if (m_view) m_view->setPercent(percent);
    };
    m_load.start({.files = std::move(files), .onProgress = showProgress, .onEnd = std::move(callback)});
}

} // namespace core
