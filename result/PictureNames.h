// What a picture of the result window shows, in words, for people who hear
// the window rather than see it: "Strength, tarot card", "Leo, sun sign
// emblem", "Ace of Wands".
#pragma once

#include <QString>

#include "result/ImageList.h"

// The name of the picture with `key` in a list; empty for a key the list's
// pictures do not show.
QString PictureName(ImageList::Pictures list, const QString& key);

// The name the reading gives what a picture shows, as its lettering carries
// it: a sign's on its emblem, an element's in its ace's header; empty for the
// other pictures, whose words are their own.
QString LetteredName(ImageList::Pictures list, const QString& key);
