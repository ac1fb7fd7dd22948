#pragma once

#include "Report.h"

namespace bench {

void measureSprites(Report& report);
void measureBattle(Report& report);
void measureLaunch(Report& report);

} // namespace bench
