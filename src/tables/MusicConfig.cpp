/*
 * Fills a MusicConfig from one JSON object, field by field. Each key is spelled exactly like its
 * member, odd spellings such as "mainSenceMusic" and "senceChange" included, so a key and the data
 * must be renamed together.
 */
#include "tables/MusicConfig.h"

namespace tables {

MusicConfig MusicConfig::read(const Json& json) {
    MusicConfig music;
    json.read("loginMusic", music.loginMusic);
    json.read("mainSenceMusic", music.mainSenceMusic);
    json.read("pvpMusic", music.pvpMusic);
    json.read("fightMusic", music.fightMusic);
    json.read("dixiachengMusic", music.dixiachengMusic);
    json.read("FoundBox", music.FoundBox);
    json.read("FoundMonster", music.FoundMonster);
    json.read("Buything", music.Buything);
    json.read("ComposeThing", music.ComposeThing);
    json.read("ReceiveReward", music.ReceiveReward);
    json.read("MagicSound", music.MagicSound);
    json.read("MoveOn", music.MoveOn);
    json.read("HeroLevel", music.HeroLevel);
    json.read("HeroStarLevel", music.HeroStarLevel);
    json.read("playerLevel", music.playerLevel);
    json.read("fightWin", music.fightWin);
    // The two times are floats among strings; the type of the member passed in tells what is taken
    // from the JSON.
    json.read("fightWinTime", music.fightWinTime);
    json.read("fightFail", music.fightFail);
    json.read("fightFailTime", music.fightFailTime);
    json.read("getCardAll", music.getCardAll);
    json.read("getCard", music.getCard);
    json.read("senceChange", music.senceChange);
    json.read("clickBtnMusic", music.clickBtnMusic);
    return music;
}

} // namespace tables
