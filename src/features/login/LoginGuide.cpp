/*
 * Hands the guides' request to close the naming overlay on to newcomer.
 */
#include "features/login/LoginGuide.h"

#include "features/login/Login.h"

namespace login::guide {

void closeNaming(Login& login) {
    login.newcomer.closeNaming();
}

} // namespace login::guide
