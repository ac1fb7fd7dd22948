/*
 * Turns a pushed world notice into coloured text and hands it to one of two lines, the system's
 * own or the one for all other kinds. A system notice to be played more than once also joins
 * m_repeats, which a one-second timer works through. The timer lives as long as that list has
 * entries, and a logout clears both lines, the list and the timer.
 */
#include "features/city/notices/Announcements.h"

#include "core/Context.h"
#include "features/city/notices/NoticeTags.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"

namespace city {

using proto::chat::STCWorldNotice;

Announcements::Announcements(core::Context& context)
    : m_context(context),
      m_worldLine(context.engine, 150, tag::notice::kWorldLine),
      m_systemLine(context.engine, 100, tag::notice::kSystemLine) {
    context.socket.bind<STCWorldNotice>(proto::code::SEND_WORLD_NOTICE,
                                        [this](const auto& push) { msgCallback(push); });
    m_onLogout = context.session.loggedOut.connect([this] {
        m_worldLine.reset();
        m_systemLine.reset();
        m_repeats.clear();
        m_repeatTimer.disconnect();
    });
}

void Announcements::msgCallback(const STCWorldNotice& notice) {
    if (notice.type() < 1 || notice.type() > kSystemNotice) return;
    NoticeText text = wordingOf(notice, m_context.tables);
    // A notice about nothing is dropped by the line, once it stands in the running scene.
    if (notice.type() != kSystemNotice) return m_worldLine.addAnnouncement(std::move(text));
    if (text.empty()) return;
    if (notice.id() > 1) {
        if (m_repeats.empty()) m_repeatTimer = m_context.engine.scheduler().every(1, [this] { countSecond(); });
        // For a system notice the id is the number of plays. The first is made below, so an id of
        // 3 leaves 2 for the timer. The text is copied here because the line takes it by move
        // afterwards.
        m_repeats.push_back({text, notice.id() - 1, notice.interval()});
    }
    m_systemLine.addAnnouncement(std::move(text));
}

void Announcements::countSecond() {
    for (Repeat& repeat : m_repeats) {
        // With an interval of 5 the text plays on the fifth tick; an interval of 0 or 1 plays it
        // on every tick.
        if (++repeat.secondsWaited < repeat.interval) continue;
        repeat.secondsWaited = 0;
        --repeat.playsLeft;
        m_systemLine.addAnnouncement(repeat.text);
    }
    // Spent entries go after the loop, since erasing inside it would upset the iteration.
    std::erase_if(m_repeats, [](const Repeat& repeat) { return repeat.playsLeft <= 0; });
    if (m_repeats.empty()) m_repeatTimer.disconnect();
}

} // namespace city
