/*
 * Reads activities and their rows from JSON. A row must name its award box and items; the other
 * members depend on the kind of activity and keep their 0 when absent.
 */
#include "tables/Activity.h"

namespace tables {

ActivityRow ActivityRow::read(const Json& json) {
    ActivityRow row;
    json.read("awardBoxID", row.awardBoxID);
    json.read("item", row.item);
    json.readOptional("needLv", row.needLv);
    json.readOptional("needVipLv", row.needVipLv);
    json.readOptional("origPrice", row.origPrice);
    json.readOptional("curPrice", row.curPrice);
    // The JSON name begins with a capital, unlike the field.
    json.readOptional("TotalRecharge", row.totalRecharge);
    json.readOptional("sellCount", row.sellCount);
    json.readOptional("price", row.price);
    json.readOptional("conditionType", row.conditionType);
    json.readOptional("conditionCount", row.conditionCount);
    return row;
}

// The id is not read here and stays 0 until the caller sets it.
Activity Activity::read(const Json& json) {
    Activity activity;
    json.read("name", activity.name);
    json.readOptional("rows", activity.rows);
    return activity;
}

} // namespace tables
