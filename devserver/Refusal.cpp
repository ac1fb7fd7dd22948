/*
 * Turns a refusal into the message for the client, with its parameters in their order.
 */
#include "devserver/Refusal.h"

namespace devserver {

proto::error::ExceptionRes Refusal::report(int code) const {
    proto::error::ExceptionRes report;
    report.set_transid(code);
    report.set_type(m_type);
    report.mutable_params()->Assign(m_params.begin(), m_params.end());
    return report;
}

} // namespace devserver
