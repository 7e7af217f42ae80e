#pragma once

namespace host {

class JavaClasses;

/// Plays the Java class VnCrypt: the cipher that the server shares, and Base64.
void defineCrypt(JavaClasses& classes);

} // namespace host
