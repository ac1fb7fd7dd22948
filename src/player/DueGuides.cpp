/*
 * Starts or queues the tutorials that the server names, either in a list or in a single push. When
 * the first list brings no tutorial, it raises triggersDue and may then open the daily activities.
 */
#include "player/DueGuides.h"

#include "core/Context.h"
#include "core/routes/Activities.h"
#include "player/Functions.h"
#include "protocol/functionType.pb.h"
#include "protocol/help.pb.h"
#include "protocol/transcode.pb.h"

namespace player {
namespace {

/// The other type of help entry is a task.
constexpr int kTutorialType = 1;

} // namespace

DueGuides::DueGuides(core::Context& context, const Functions& functions) : m_context(context), m_functions(functions) {
    using namespace proto;
    context.socket.bind<help::STCGetAllHelp>(code::HELP_GET_ALL_HELP, [this](const auto& list) { saveGuide(list); });
    context.socket.bind<help::STCHelpDate>(code::HELP_DATE, [this](const auto& push) { startOrQueue(push.help()); });
    // A guide's state on the server means nothing to the client.
    context.socket.bindEvent(code::HELP_UPDATE_HLEP, [] {});
}

void DueGuides::CTSgetplayerGuide() {
    m_context.socket.send(proto::code::HELP_GET_ALL_HELP, proto::help::CTSGetAllHelp());
}

void DueGuides::saveGuide(const proto::help::STCGetAllHelp& list) {
    // The flag's old value counts as busy, so a repeated list still starts its guides but leads to
    // neither of the steps below.
    bool isBusy = std::exchange(m_hasHadList, true);
    // The |= calls startOrQueue for every entry, where a short-circuiting || would stop at the
    // first tutorial.
    for (const auto& entry : list.date()) isBusy |= startOrQueue(entry.help());
    if (!isBusy) triggersDue(isBusy);
    if (!isBusy && m_functions.refreshFunctionList.contains(proto::functionType::SIGN_IN)) {
        m_context.navigator.go(core::route::Activities{.daily = true});
    }
}

bool DueGuides::startOrQueue(const proto::help::HelpGBP& help) {
    if (help.type() != kTutorialType) return false;
    core::Guide& guide = m_context.guide;
    if (!guide.running()) {
        guide.starGuide(help.helpid());
    } else if (guide.curGuide != help.helpid()) {
        // There is one waiting place: with guide 4 running, entries 7 and 9 leave 9 waiting. The
        // running guide is not queued again.
        guide.nextGuide = help.helpid();
    }
    return true;
}

} // namespace player
