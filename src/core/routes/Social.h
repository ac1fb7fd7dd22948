#pragma once

/// Mail, chat, friends, guilds and trading.
namespace core::route {

struct Mailbox {};
struct Chat {};
struct Friends {};
struct Guild {};
struct AuctionHouse {};

} // namespace core::route
