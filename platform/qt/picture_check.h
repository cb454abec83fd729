#pragma once
// Whether a picture file can be shown whole: it is in a format the toolkit reads (found from its
// bytes, whatever its name says), it decodes, and it reaches the end its format marks. A decoder
// shows a JPEG picture cut short as far as it goes, the rest grey; such a picture is not whole.
#include <string>

bool PictureWhole(const std::string& path);
