/*
 * Registers the gallery pages for the viewer that tells how a thing can be obtained. openOn logs
 * in and opens the viewer on a template and its award kind, and the pages differ in that template
 * and in the tap that may follow.
 */
#include "../Pages.h"
#include "core/routes/Formation.h"
#include "devserver/state.pb.h"
#include "features/obtain/viewer/IndAndSynTags.h"
#include "protocol/awardType.pb.h"

namespace gallery {
namespace {

using support::Driver;

// The account is given one piece of gear, 40002, under the high id 9000001, which keeps it apart
// from small ids already in use.
void openOn(Driver& driver, int templateId, int awardKind) {
    driver.logIn({.level = 20, .edit = [](devserver::state::Account& account) {
                      auto& piece = *account.add_armings();
                      piece.set_id(9'000'001);
                      piece.set_armingid(40002);
                      piece.set_star(1);
                      piece.set_type(1);
                  }});
    driver.context().navigator.go(core::route::ObtainViewer{templateId, awardKind});
    driver.wait(0.5);
}

void addObtainPages(Pages& pages) {
    pages["obtain-recipe"] = [](Driver& driver) {
        openOn(driver, 40201, proto::award::ARMING);
        // Goes from the recipe to its first material, so the page shows the viewer one step
        // further in.
        driver.tap("material1");
        driver.wait(0.3);
    };
    pages["obtain-stages"] = [](Driver& driver) { openOn(driver, 40001, proto::award::ARMING); };
    pages["obtain-stage-jump"] = [](Driver& driver) {
        openOn(driver, 40001, proto::award::ARMING);
        // Looks for tag 2 among the sources, not in the whole scene, where the same number could
        // stand for another widget.
        driver.tapNode(driver.widget(obtain::tag::kSources)->findByTag(2));
        driver.wait(0.6);
    };
    // The large energy flask has no recipe, drops nowhere and has no note.
    pages["obtain-nothing"] = [](Driver& driver) { openOn(driver, 202, proto::award::ITEM); };
}

const PageFile obtainPages(addObtainPages);

} // namespace
} // namespace gallery
