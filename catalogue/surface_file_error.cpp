/*
 * Maps each kind of surface file error to a fixed name. The names are what front ends look up, so
 * changing one here breaks their lookup, while reordering the enumerators does not.
 */
#include "catalogue/surface_file.h"

namespace morvanta::catalogue {

std::string_view SurfaceFileErrorName(SurfaceFileError::Kind kind) {
  using E = SurfaceFileError;
  // A new kind needs a case here; without one it would be reported as "notReadable", the fallback
  // below.
  switch (kind) {
    case E::kNotFound: return "notFound";
    case E::kLinkLoop: return "linkLoop";
    case E::kNotReadable: return "notReadable";
    case E::kNotAFile: return "notAFile";
    case E::kPipeStalled: return "pipeStalled";
    case E::kTooLarge: return "tooLarge";
    case E::kNotText: return "notText";
    case E::kNoHeader: return "noHeader";
    case E::kMissingLine: return "missingLine";
    case E::kNotANumber: return "notANumber";
    case E::kNotAnInteger: return "notAnInteger";
    case E::kOutOfRange: return "outOfRange";
    case E::kAngleOutOfRange: return "angleOutOfRange";
    case E::kNotPositive: return "notPositive";
    case E::kNotAnEntry: return "notAnEntry";
    case E::kUnknownKey: return "unknownKey";
    case E::kRepeatedKey: return "repeatedKey";
    case E::kNotYesOrNo: return "notYesOrNo";
  }
  return "notReadable";
}

}  // namespace morvanta::catalogue
