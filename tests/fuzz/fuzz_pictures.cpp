// The structure check of the pictures the player adds (JPEG, PNG, GIF, BMP), which reads bytes
// from anywhere: any bytes are read without a fault, the same way twice, and a picture found whole
// stays whole with bytes after its end, as decoders show it.
#include "fuzz_support.h"
#include "platform/picture_structure.h"

namespace {

PictureStructure Check(std::string_view bytes) {
    return ReadPictureStructure(fuzz::InScratchFile(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::Text(data, size));
    const PictureStructure first = Check(bytes);
    const PictureStructure again = Check(bytes);
    if (first.format != again.format || first.whole != again.whole)
        fuzz::Fail("a picture checked twice is found two ways");
    if (first.whole && first.format == PictureFormat::Unknown)
        fuzz::Fail("a picture of no known format is found whole");
    if (first.whole && !Check(bytes + std::string(300, '\xFF')).whole)
        fuzz::Fail("a whole picture with bytes after its end is found damaged");
    return 0;
}
