#pragma once

// What the entry points of both libraries do around their own format. Each failure is reported once.

#include "qor/system/QORString.h"

class QOR3DRep;
class QOR3DViewer;
class QORRep;

namespace qor::vrml {

class Assembler;
struct Node;
struct Piece;
struct Scene;

/// Models are in millimetres, and the files that we write in metres.
inline constexpr float kMillimetresPerMetre = 1000;

/// `translate` gets the node whose children are the top level of the file.
QOR3DRep* Load(const char* path, Piece (*translate)(const Node& file, Assembler& assembler));

int Save(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path,
         std::string (*print)(const Scene& scene));

}  // namespace qor::vrml
