#include "devserver/tutorial/Guides.h"

#include <array>
#include <optional>

#include "devserver/Context.h"
#include "devserver/campaign/Campaign.h"

namespace devserver {
namespace {

using namespace proto::help;

constexpr int kTutorialStage = 0;
constexpr int kTutorialType = 1;
/// In the order of the stage's cards.
constexpr std::array kGuides{10000, 10001, 10002, 10003};

std::optional<STCHelpDate> dueGuide(const state::Account& account) {
    const auto& stages = account.campaign().stages();
    const int cardsDone = stages.contains(kTutorialStage) ? stages.at(kTutorialStage).cardsdone() : 0;
    if (account.furtheststage() != kTutorialStage || cardsDone >= std::ssize(kGuides)) return std::nullopt;
    STCHelpDate due;
    due.mutable_help()->set_helpid(kGuides.at(cardsDone));
    due.mutable_help()->set_type(kTutorialType);
    return due;
}

} // namespace

Guides::Guides(Context& context, Campaign& campaign)
    : m_onCardResolved(campaign.cardResolved.connect([this](Session& session, const StageRun&) { tellDue(session); })) {
    context.socket.bind(proto::code::HELP_GET_ALL_HELP, this, &Guides::listDue);
}

void Guides::listDue(Session& session, const CTSGetAllHelp&) {
    STCGetAllHelp list;
    if (const auto due = dueGuide(session.account())) *list.add_date() = *due;
    session.reply(list);
}

void Guides::tellDue(Session& session) {
    if (const auto due = dueGuide(session.account())) session.push(proto::code::HELP_DATE, *due);
}

} // namespace devserver
