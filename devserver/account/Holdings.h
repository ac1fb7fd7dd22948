#pragma once

#include "devserver/state.pb.h"
#include "formulas/HeroState.h"

/// Looks into an account. A search gives null when it finds nothing.
namespace devserver {

constexpr int kFree = 0;
constexpr int kInUse = 1;

proto::general::GeneralGPB* findHero(state::Account& account, std::int64_t id);
proto::general::GeneralGPB* findHeroOfTemplate(state::Account& account, int templateId);
proto::arming::ArmingGPB* findArming(state::Account& account, std::int64_t id);
proto::arming::ArmingGPB* findArmingOfTemplate(state::Account& account, int templateId);
int itemCount(const state::Account& account, int templateId);
/// A piece of equipment of that template that no hero wears.
bool isUnwornPiece(const proto::arming::ArmingGPB& record, int templateId);

/// A formation type that has not been used yet starts as a copy of the campaign's. An unknown one is refused.
proto::lineup::LineupGPB& lineupOf(state::Account& account, int type);
proto::arming::SkillCardLocGPB& cardCaseOf(state::Account& account, int type);

formulas::Company companyOf(state::Account& account, int type);
/// The piece in slot 1 to 7, or 0.
std::int64_t pieceIn(const proto::general::GeneralArmings& slots, int slot);
/// With the bonds of that formation and the pieces worn in both generations of slots.
formulas::HeroState heroStateOf(state::Account& account, const proto::general::GeneralGPB& hero, int type);

} // namespace devserver
