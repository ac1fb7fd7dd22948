#pragma once

#include "base/Connection.h"
#include "features/city/notices/AnnouncementLayer.h"

namespace core {
struct Context;
}

namespace city {

/// The server's notices: what other players have achieved on one line, and the system's own on the line above it.
class Announcements {
public:
    explicit Announcements(core::Context& context);

private:
    struct Repeat {
        NoticeText text;
        int playsLeft;
        int interval;
        int secondsWaited = 0;
    };

    void msgCallback(const proto::chat::STCWorldNotice& notice);
    void countSecond();

    core::Context& m_context;
    AnnouncementLayer m_worldLine;
    AnnouncementLayer m_systemLine;
    std::vector<Repeat> m_repeats;
    base::Connection m_repeatTimer;
    base::Connection m_onLogout;
};

} // namespace city
