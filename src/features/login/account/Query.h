#pragma once

#include <string>
#include <string_view>

#include "base/Url.h"

namespace login {

/// An address in the making. Every value is percent-encoded.
class Query {
public:
    explicit Query(std::string address) : m_address(std::move(address)) {}

    Query& add(std::string_view key, std::string_view value) {
        m_address += m_address.find('?') == m_address.npos ? '?' : '&';
        m_address.append(key).append("=").append(base::percentEncode(value));
        return *this;
    }
    Query& add(std::string_view key, int value) { return add(key, std::to_string(value)); }

    /// It may hold secrets: never log it.
    const std::string& address() const { return m_address; }

private:
    std::string m_address;
};

} // namespace login
