#pragma once
// Whether a picture file can be shown whole: it is in a format the toolkit reads (found from its
// bytes, whatever its name says), each part its format needs is in place and sound, and it
// decodes. A decoder shows a JPEG picture cut short as far as it goes, the rest grey; such a
// picture is not whole.
#include <QImage>
#include <string>

class MediaCheck;

// The picture decoded when it is whole, else a null one.
QImage ReadWholePicture(const std::string& path);
// Decodes the picture: for a picture about to be taken.
bool PictureWhole(const std::string& path);
// The same without decoding a JPEG, PNG, GIF or BMP picture: its parts and the decoder's reading
// of its header (its format and size) stand for the decoding. Memory and time do not grow with
// the picture's size beyond reading it once. A picture of another format is decoded.
bool PictureLooksWhole(const std::string& path);

// A picture of the program folder read to be shown: decoded when whole. One that is there but
// damaged is handed to `media`, which tells the player and mends it; what then stands in its
// place (the game's own copy) is read, or nothing. A file that is not there is no damage.
QImage ReadShownPicture(const std::string& path, const MediaCheck& media);
