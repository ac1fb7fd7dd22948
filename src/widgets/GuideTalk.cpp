#include "widgets/GuideTalk.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "gui/Layout.h"
#include "tables/Guide.h"
#include "widgets/Figures.h"
#include "widgets/Writing.h"

namespace widgets {
namespace {

constexpr gui::Tag kFigureHolder{248}, kName{498}, kBubble{2585}, kNote{2588};
/// The bubble grows by a line for each line of the note beyond its first, and the note's middle rises with it, a little
/// to the right of the bubble's. Its rim and tail take 64 of its width beside the note's 290.
constexpr float kBubbleWidth = 354, kBubbleHeight = 80, kNoteWidth = 290, kNoteRise = 50, kNoteShift = 9;
constexpr float kHeroineScale = 1 / 0.65f, kFigureScale = 1.2f;
constexpr float kLowestBubble = -160, kLoweringStep = 4; ///< Beside the speaker, down to below her cloud.

void aoutSize(gui::Widget& bubble, gui::Label& note) {
    note.setSize(kNoteWidth, 0);
    const int lines = std::max(1, note.lineCount());
    const float extra = static_cast<float>(lines - 1) * note.textSize().height / static_cast<float>(lines);
    bubble.setSize(kBubbleWidth, kBubbleHeight + extra);
    note.setAnchor({0.5f, 0.5f});
    note.setPosition(kBubbleWidth / 2 + kNoteShift, kNoteRise + extra / 2);
}

void popUp(gui::Widget& bubble) {
    namespace act = engine::act;
    bubble.setScale(0.6f);
    bubble.run(act::eased(act::scaleTo(0.22f, 1), engine::ease::backOut()));
}

void place(gui::Widget& talk, const tables::GuideStep& step, float screenWidth) {
    const tables::Point point = step.position(screenWidth);
    const float width = talk.size().width;
    talk.setPosition(step.noteTurn ? std::max<float>(point.x, width) : std::min<float>(point.x, screenWidth - width),
                     point.y);
    if (!step.noteTurn) return;
    // Mirrored twice, the texts still read from left to right.
    talk.setScaleX(-1);
    for (const gui::Tag text : {kName, kNote}) talk.get(text)->setScaleX(-1);
}

/// A bubble that would cover what the step points at comes down beside the speaker, to where it covers nothing, or
/// else least.
void lower(gui::Widget& talk, gui::Widget& bubble, std::span<const engine::Rect> keepClear) {
    const auto covered = [&](float bottom) {
        const engine::Rect box = talk.transform().apply(
            engine::Rect{bubble.position().x, bottom, bubble.size().width, bubble.size().height});
        float area = 0;
        for (const engine::Rect& clear : keepClear) {
            const engine::Rect shared = box.intersection(clear);
            area += shared.width * shared.height;
        }
        return area;
    };
    const float highest = bubble.position().y;
    float best = highest;
    for (float bottom = highest; bottom >= kLowestBubble && covered(best) > 0; bottom -= kLoweringStep) {
        if (covered(bottom) < covered(best)) best = bottom;
    }
    bubble.setY(best);
}

} // namespace

gui::Ref<gui::Widget> createGuideTalk(core::Context& context, const tables::GuideStep& step,
                                      std::span<const engine::Rect> keepClear) {
    const auto talk = gui::load(context.engine, "newSource/guideNpcTalk1.json");
    const auto figure = creatRoleMov(context, step.general);
    figure->setScale(step.general == "yadianna" ? kHeroineScale : kFigureScale);
    talk->get(kFigureHolder)->addChild(figure);
    write(*talk, kName, step.name);
    aoutSize(*talk->get(kBubble), *write(*talk, kNote, step.note));
    place(*talk, step, context.engine.screenSize().width);
    lower(*talk, *talk->get(kBubble), keepClear);
    popUp(*talk->get(kBubble));
    return talk;
}

} // namespace widgets
