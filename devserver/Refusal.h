#pragma once

#include <exception>
#include <string>
#include <vector>

#include "protocol/error.pb.h"

namespace devserver {

/// Thrown by a handler to refuse its request. The player gets the error and nothing else: what the handler sent to
/// that session and changed in its account is undone.
class Refusal : public std::exception {
public:
    /// The client shows each parameter on a line below the error's text.
    explicit Refusal(proto::error::ExceptionType type, std::vector<std::string> params = {})
        : m_type(type), m_params(std::move(params)) {}

    const char* what() const noexcept override { return proto::error::ExceptionType_Name(m_type).c_str(); }

    /// The report that answers a request of that code.
    proto::error::ExceptionRes report(int code) const;

private:
    proto::error::ExceptionType m_type;
    std::vector<std::string> m_params;
};

/// Refuses the request unless the condition holds.
inline void require(bool condition, proto::error::ExceptionType otherwise) {
    if (!condition) throw Refusal(otherwise);
}

} // namespace devserver
