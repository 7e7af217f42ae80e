#pragma once

namespace host {

class JavaClasses;

/// Plays the Java class VnMemoryUsed with the figures of this machine and this process.
void defineMemoryUsed(JavaClasses& classes);

} // namespace host
