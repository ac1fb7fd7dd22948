#pragma once

#include <vector>

#include "devserver/account/Grant.h"
#include "devserver/campaign/StageRun.h"
#include "protocol/general.pb.h"
#include "tables/StageDrops.h"

namespace devserver {

/// What a stage gives. Collecting all its stars brings the experience that the next stage's level asks for.
class Spoils {
public:
    Spoils(Context& context, state::Account& account, const StageRun& run);

    /// For the waiting card; to be called before it is resolved.
    Grant ofCard();
    Grant ofBossRematch();
    Grant ofSweep();
    /// Trains the campaign's formation after a win, and tells where each hero stands now.
    std::vector<proto::general::GeneralExp> trainHeroes();

private:
    Grant wages(int stars);
    void addEncounter(Grant& grant);
    void addFirstClear(Grant& grant);
    void addRandomDrop(Grant& grant, bool equipmentOnly = false);
    bool comesInFragments(const tables::Drop& drop) const;
    /// Whether the drop is an item made only to be sold, on a stage of the early chapters.
    bool isRareHere(const tables::Drop& drop) const;

    Context& m_context;
    state::Account& m_account;
    const StageRun& m_run;
};

} // namespace devserver
