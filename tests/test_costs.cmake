# Seconds each long test took on two cores, so that ctest starts the longest first on a fresh
# build, before it has timings of its own (a name no longer listed is passed over).
