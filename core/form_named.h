// Naming a window's controls: the component name, and the caption tag that the language walk
// (core/sprache_velmora.h) reads from the dynamic property "tag".
#pragma once
#include <QVariant>

// w with its object name and, when tag is not 0, its caption tag.
template <typename W>
W* Named(W* w, const char* name, int tag = 0) {
    w->setObjectName(name);
    if (tag) w->setProperty("tag", tag);
    return w;
}
