#include "features/tutorial/GuideManager.h"

#include "core/Context.h"
#include "features/tutorial/Stacking.h"
#include "tables/Guide.h"
#include "tables/Table.h"
#include "widgets/GuideTalk.h"

namespace tutorial {

GuideManager::GuideManager(core::Context& context, DialogueView& dialogue)
    : m_context(context), m_guide(context.guide), m_dialogue(dialogue) {
    m_guide.setController(this);
    m_onLogout = context.session.loggedOut.connect([this] {
        clear();
        m_guide.releaseAll();
    });
    m_onRefusal = context.alerts.requestRefused.connect([this](int) { afterRefusal(); });
    m_onGates = m_guide.addGate([this](bool open) {
        if (open) giveTouchBack();
    });
}

GuideManager::~GuideManager() {
    clear();
    m_guide.setController(nullptr);
}

void GuideManager::starGuide(int guideId) {
    if (!hasGuide(guideId)) return m_context.log.warning("not find guide!....guideId = {}", guideId);
    m_guide.setgameTouch(false);
    m_guide.curGuide = guideId;
    m_isShowRecieveTalk = false;
    m_guide.isFindWidget = handOver(1);
}

void GuideManager::continueGuide() {
    if (m_dialogue.isOpen()) return;
    if (!m_guide.running()) return m_context.log.warning("not find guideManager.curGuide!....");
    m_guide.isFindWidget = runStep();
}

void GuideManager::finishDragStep() {
    // Every placement that the server confirms while a guide runs moves it on, whichever step it stands at.
    clear();
    ++m_curStep;
    continueGuide();
}

bool GuideManager::isOpenHelp(int guideId) const {
    const auto check = m_checks.find(guideId);
    return check != m_checks.end() && check->second();
}

bool GuideManager::endGuide() {
    clear();
    gotoNextGuide();
    return m_guide.isFindWidget;
}

bool GuideManager::handOver(int step) {
    m_curStep = step;
    return runStep();
}

bool GuideManager::runStep() {
    const Script& script = m_guideMap.at(*m_guide.curGuide);
    if (const auto step = script.find(m_curStep); step != script.end()) return step->second();
    gotoNextGuide();
    return m_guide.isFindWidget;
}

void GuideManager::gotoNextGuide() {
    const auto next = std::exchange(m_guide.nextGuide, std::nullopt);
    if (next && hasGuide(*next)) {
        starGuide(*next);
    } else {
        m_guide.releaseAll();
    }
}

bool GuideManager::createGuide(const Target& widget) {
    if (widget) highlight(widget, {});
    return static_cast<bool>(widget);
}

bool GuideManager::createGuideSwitchedOff(const Target& widget) {
    if (widget && widget->isTouchable()) {
        widget->setTouchable(false);
        m_switchedOff.push_back(widget);
    }
    return createGuide(widget);
}

void GuideManager::giveTouchBack() {
    for (const Target& widget : std::exchange(m_switchedOff, {})) {
        if (widget) widget->setTouchable(true);
    }
}

bool GuideManager::createGuide(const Target& widget, const Target& destination) {
    if (widget && destination) highlight(widget, destination);
    return widget && destination;
}

const tables::GuideStep& GuideManager::record() const {
    static const tables::GuideStep kFingerOnly;
    const tables::Guide* data = m_context.tables.newHelpDataInfo().find(*m_guide.curGuide);
    return data && data->steps.contains(m_curStep) ? data->steps.at(m_curStep) : kFingerOnly;
}

void GuideManager::highlight(const Target& widget, const Target& destination) {
    if (!m_guide.running()) return m_context.log.warning("guideManager.curGuide == nil");
    clear();
    m_isShowRecieveTalk = record().recieveTalkId != 0 && !m_isShowRecieveTalk;
    if (m_isShowRecieveTalk) {
        talk(record().recieveTalkId);
    } else {
        showOverlay(widget, destination);
    }
}

void GuideManager::showOverlay(const Target& widget, const Target& destination) {
    m_widget = widget;
    m_curRect = widget->worldBounds();
    m_isDragStep = static_cast<bool>(destination);
    if (m_guide.waitsInTheOpen()) m_guide.setgameTouch(false);
    m_overlay = m_context.engine.make<GuideOverlay>();
    const auto handler = m_isDragStep ? &GuideManager::eventMoveHandler : &GuideManager::eventHandler;
    m_overlay->createShade([this, handler](gui::Phase phase, const auto& shade) { (this->*handler)(phase, *shade); });
    if (m_isDragStep) {
        m_overlay->createMoveFinger(m_curRect.center(), destination->worldBounds().center());
    } else {
        const Target spot = widget->find("guideSpot");
        m_overlay->createFinger((spot ? spot : widget)->worldBounds().center(), record().arrowsRotation);
    }
    // The talk leaves in sight what it points at.
    if (!record().note.empty()) m_overlay->addChild(widgets::createGuideTalk(m_context, record(), {&m_curRect, 1}));
    putOnTop(m_overlay);
    // A step whose scene goes from under it waits for the next one.
    m_overlay->keep(m_context.scenes.replacing.connect([this] { m_guide.isFindWidget = !m_guide.running(); }));
}

void GuideManager::eventHandler(gui::Phase phase, const gui::Widget& shade) {
    if (phase != gui::Phase::ReleaseUp) return;
    m_context.sound.playClick();
    if (!m_guide.running() || !m_widget) {
        m_context.log.warning("2not have guide or rect or widget...");
        clear();
        return continueGuide();
    }
    if (!m_curRect.contains(shade.touchStart())) return;

    m_widget->fire();
    clear();
    if (!m_guide.running()) return;
    const int completeTalkId = record().completeTalkId;
    ++m_curStep;
    talk(completeTalkId);
}

void GuideManager::eventMoveHandler(gui::Phase phase, const gui::Widget& shade) {
    if (!m_guide.running() || !m_widget) return;
    if (phase == gui::Phase::PushDown) {
        m_widget->injectPushDown(shade.touchStart());
    } else if (phase == gui::Phase::Move) {
        m_widget->injectMove(shade.touchPoint());
    } else if (phase == gui::Phase::ReleaseUp) {
        // A gesture the system cancels is not passed on: the card stays held until the next press takes it up.
        m_widget->fire(phase);
    }
}

/// The guide goes on after the talk, or at once if there is none.
void GuideManager::talk(int lineId) {
    if (lineId == 0) return continueGuide();
    m_dialogue.create(lineId, [this] { continueGuide(); });
}

/// A step that waits behind shut gates for what the guide's refused request would have opened waits for good. The
/// connection is given up instead, and its loss leads out of the guide, which resumes at the next login. A wait in the
/// open leaves the screens to the player, whose refused requests are only told.
void GuideManager::afterRefusal() {
    if (m_guide.running() && !m_guide.waitsInTheOpen() && !m_overlay.isRunning() && !m_dialogue.isOpen()) {
        m_context.socket.drop();
    }
}

void GuideManager::clear() {
    m_overlay.remove();
    m_widget = {};
    m_isDragStep = false;
}

} // namespace tutorial
