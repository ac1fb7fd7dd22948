/*
 * Fetches the announcements, decodes their titles and texts and opens them in a popup. Opening
 * sets m_hasBeenShown, which stops later requests; an answer without announcements leaves it
 * unset, so they can be asked for again.
 */
#include "features/login/scene/Notice.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/login/account/AccountService.h"
#include "gui/Gui.h"
#include "widgets/Popup.h"

namespace login {
namespace {

/// A label for each line that is not empty.
void addLines(gui::ListView& list, const std::string& text, std::string_view style) {
    for (std::string& line : base::split(text, "\n")) {
        // A text such as "a\n\nb" gives two labels, with no gap between them.
        if (line.empty()) continue;
        const auto label = gui::styled(list.engine(), style).as<gui::Label>();
        label->setText(std::move(line));
        list.addItem(label);
    }
}

} // namespace

void Notice::sendHTTP() {
    if (m_hasBeenShown) return;
    m_service.ask(m_service.endpoint.announcements(), core::MyLoadingBar::Look::Hidden, [this](const auto& body) {
        // Sent before the body is read, so the login scene gets its back key whatever the body
        // holds.
        answered();
        revHttp(body.value_or(""));
    });
}

void Notice::revHttp(const std::string& body) {
    const auto entries = readArray(body);
    // An unreadable answer keeps the earlier announcements, while a readable empty one clears them
    // and opens nothing.
    if (!entries) return;
    m_announcements.clear();
    for (const Fields& entry : *entries) {
        m_announcements.push_back(
            {base::percentDecode(entry.text("announceName")), base::percentDecode(entry.text("announceContent"))});
    }
    if (!m_announcements.empty()) open();
}

void Notice::open() {
    m_hasBeenShown = true;
    const auto panel = m_context.engine.runningScene()->add<widgets::Popup>("newSource/Notice.json");
    panel->get("btn_OK")->onClick([panel] { panel->removeFromParent(); });
    core::backTaps(*panel, {panel->get("btn_OK")});
    const auto list = panel->get<gui::ListView>("showScroll");
    for (const auto& [title, content] : m_announcements) {
        addLines(*list, title, "notice.title");
        addLines(*list, content, "notice.line");
        // Closes each announcement with a gap, the last one included.
        list->addItem(gui::styled(m_context.engine, "notice.gap"));
    }
}

} // namespace login
