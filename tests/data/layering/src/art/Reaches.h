// A stand-in art file that includes a scene header: the layering check must refuse it.
  #  include <scenes/maze/MazeTemplates.h>
#include "art/Palette.h"
