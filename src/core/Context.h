#pragma once

#include "base/Log.h"
#include "base/Random.h"
#include "base/SearchPath.h"
#include "core/AnalyticsUseData.h"
#include "core/Channel.h"
#include "core/Guide.h"
#include "core/LanguageManager.h"
#include "core/MyBigLoadingBar.h"
#include "core/MyLoadingBar.h"
#include "core/Navigator.h"
#include "core/SceneManager.h"
#include "core/ServerClock.h"
#include "core/Session.h"
#include "core/Socket.h"
#include "core/SoundManager.h"
#include "core/SysFlyWord.h"
#include "core/SystemAlert.h"
#include "core/TimeManager.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "tables/Tables.h"

namespace core {

/// The services of one running game. Every feature is constructed with it; a member may use those above it.
struct Context {
    Context(base::Log& log, const platform::Platform& platform, BuildSwitches switches);

    /// After an asset update. No record of the old tables may be held across this.
    void reloadTables() { tables = tables::Tables(roots.config, log); }

    base::Log& log;
    const platform::Platform platform;
    /// Downloaded files first, then the packaged ones.
    struct Roots {
        base::SearchPath assets;
        base::SearchPath config;
    } roots;
    tables::Tables tables;
    engine::Engine engine;
    base::Random random;

    Channel channel;
    AnalyticsUseData analytics;
    Session session;
    Navigator navigator;
    Guide guide;
    LanguageManager texts;
    SoundManager sound;
    SceneManager scenes;
    MyBigLoadingBar loader;
    MyLoadingBar spinner;
    SysFlyWord toasts;
    Socket socket;
    SystemAlert alerts;
    ServerClock clock;
    TimeManager ticker;

private:
    base::Connection m_poll;
};

} // namespace core
