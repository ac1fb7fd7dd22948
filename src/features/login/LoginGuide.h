#pragma once

namespace login {

class Login;

/// What the guides may do with the login: nothing else of it is theirs to touch.
///
/// A new player's naming overlay starts the first battle's guide once the name is taken and the login queue is over,
/// and stays open until that guide closes it. A connection lost while a guide runs leads back to the login scene, and
/// the guide resumes at the next login.
namespace guide {

void closeNaming(Login& login);

} // namespace guide
} // namespace login
