#pragma once

/// Mail, chat, friends, guilds and trading.
namespace core::route {

struct Mailbox {};
struct Chat {};
struct Friends {};
struct Guild {};
struct AuctionHouse {};
/// The developer's grants, behind the settings button of the city.
struct DeveloperPanel {};

} // namespace core::route
