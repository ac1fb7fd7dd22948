/*
 * Builds the rows for stored accounts and game servers from their layouts. Each create function
 * fills in the texts and then calls its row's refresh function, which a list can call again to
 * move the selection mark without rebuilding the row.
 */
#include "widgets/rows/AccountRows.h"

#include "core/Context.h"
#include "gui/Layout.h"
#include "widgets/Decorations.h"
#include "widgets/Writing.h"

namespace widgets {
namespace {

constexpr gui::Tag kAccountSelection{3620};
constexpr gui::Tag kAccountName{3712};
constexpr gui::Tag kAccountId{3713};
constexpr gui::Tag kAccountAvatar{3714};

constexpr gui::Tag kServerName{3701};
constexpr gui::Tag kServerStatus{3703};
constexpr gui::Tag kServerSelection{3704};

// The text and colour that stand for one server status.
struct StatusLook {
    int textId;
    gui::Color color;
};

// Status 2 gives text 10000101 in yellow. Zero, negative and unknown numbers all take the default,
// so every status has a look.
StatusLook lookOf(int status) {
    switch (status) {
        case 1: return {10000091, kRowBad};
        case 2: return {10000101, {255, 241, 0}};
        case 3: return {1000009, kRowGood};
        default: return {1000010, {209, 192, 165}};
    }
}

} // namespace

Row createUIserItem(core::Context& context, std::string_view headId, std::string accountId, std::string name,
                    bool selected) {
    const Row row = gui::load(context.engine, "newSource/newUIserItem.json");
    row->setImageOf(kAccountAvatar, getHeadPic(context, headId));
    row->setTextOf(kAccountName, std::move(name));
    row->setTextOf(kAccountId, std::move(accountId));
    refrshUIserItem(*row, selected);
    return row;
}

// Expects a row from `createUIserItem`, whose layout holds the selection mark.
void refrshUIserItem(gui::Widget& row, bool selected) {
    row.get(kAccountSelection)->setVisible(selected);
}

Row createServiceItem(core::Context& context, std::string name, int status, bool selected) {
    const Row row = gui::load(context.engine, "newSource/ServiceItem.json");
    const StatusLook look = lookOf(status);
    // Name and status share one colour, so the whole row shows the server's state.
    write(*row, kServerName, std::move(name), look.color);
    write(*row, kServerStatus, context.texts.getbyKey(look.textId), look.color);
    refrshServiceItem(*row, selected);
    return row;
}

// Changes the mark alone; a changed status needs a new row, as the colours are set only at
// creation.
void refrshServiceItem(gui::Widget& row, bool selected) {
    row.get(kServerSelection)->setVisible(selected);
}

} // namespace widgets
