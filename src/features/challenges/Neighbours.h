#pragma once

// The names of what every mode is built with, for the modes' headers.
namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace battle {
class Battles;
}
namespace prebattle {
class Prebattle;
}
