#pragma once

namespace velorn {

/// The Java side's memory figures, for a developer's read-out; 0 where it cannot be reached.
class VnMemoryUsedMetor {
public:
    static double getAvailableBytes();
    static double getUsedMemoryBytes();
    static double getMaxMemoryBytes();

    static double getAvailableKiloBytes() { return getAvailableBytes() / kKilo; }
    static double getUsedMemoryKiloBytes() { return getUsedMemoryBytes() / kKilo; }
    static double getMaxMemoryKiloBytes() { return getMaxMemoryBytes() / kKilo; }

    static double getAvailableMegaBytes() { return getAvailableKiloBytes() / kKilo; }
    static double getUsedMemoryMegaBytes() { return getUsedMemoryKiloBytes() / kKilo; }
    static double getMaxMemoryMegaBytes() { return getMaxMemoryKiloBytes() / kKilo; }

private:
    static constexpr double kKilo = 1024;
};

} // namespace velorn
