#pragma once
// Whether a picture file holds what its format needs to be shown whole, found without decoding
// it: a JPEG's frame and scans up to its end mark, a PNG's chunks up to its end chunk with the
// check sums of those a decoder must read, a GIF's pictures up to its trailer, each with codes
// that give each of its pixels, a BMP's rows within the file. The file is read once from start to
// end in small pieces, so a photo of many megabytes costs no more memory than a small picture.
#include <string>

enum class PictureFormat { Unknown, Jpeg, Png, Gif, Bmp };

struct PictureStructure {
    PictureFormat format = PictureFormat::Unknown;  // found from the file's first bytes
    bool whole = false;  // a format of the four above, each of its parts in place and sound
};

PictureStructure ReadPictureStructure(const std::string& path);
