#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/Award.h"

namespace devserver {

struct Context;
class Chat;
class Session;

/// The developer's grants, said on the master chat channel: "@gm silver=500", "@gm general={id:6,patch:0}". They are
/// honoured only while the stand-in's developer option is on, read strictly, granted to whoever said them and heard by
/// nobody else.
class DeveloperCommands {
public:
    static constexpr std::int64_t kMostAmount = 1'000'000'000;

    DeveloperCommands(Context& context, Chat& chat);

    /// The grant that a command stands for; nothing for anything else, or for an unknown template.
    std::optional<tables::Award> read(std::string_view command) const;

private:
    void run(Session& session, const std::string& command);

    Context& m_context;
};

} // namespace devserver
