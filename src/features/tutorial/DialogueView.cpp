/*
 * Plays a chain of story lines by calling create again with the next line's id on each tap. An id
 * that the table does not hold ends the chain and runs the callback, if there is one.
 */
#include "features/tutorial/DialogueView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/routes/Story.h"
#include "features/tutorial/Stacking.h"
#include "tables/Guide.h"
#include "tables/StoryLine.h"
#include "tables/Table.h"
#include "widgets/GuideTalk.h"

namespace tutorial {
namespace {

constexpr tables::Point kTalkPlace{30, 250};

tables::GuideStep talkOf(const tables::StoryLine& line) {
    return {.notePos = kTalkPlace, .note = line.msg, .name = line.name, .general = line.general};
}

} // namespace

DialogueView::DialogueView(core::Context& context) : m_context(context) {
    context.navigator.on<core::route::StoryDialogue>([this](const auto& to) { create(to.dialogueId, to.onEnd); });
}

void DialogueView::create(int lineId, std::function<void()> callback) {
    // A chain still open is dropped here without its callback being run.
    m_root.remove();
    const tables::StoryLine* line = m_context.tables.dialogueDataInfo().find(lineId);
    if (!line) {
        if (callback) callback();
        return;
    }
    m_root = m_context.engine.make<gui::Root>("newSource/dialogueView.json");
    m_root->addChild(widgets::createGuideTalk(m_context, talkOf(*line)));
    // create takes its own copy of the callback, because it removes the root that holds this
    // handler before it uses it.
    m_root->layout()->onTap([this, nextId = line->nextId, callback] { create(nextId, callback); });
    // The story leads to the name, which the player has to give: the key waits for it.
    core::backTaps(*m_root, {});
    putOnTop(m_root);
}

} // namespace tutorial
