#pragma once

#include "geometry/QListTemplate.h"
#include "geometry/QROIL.h"

// An owning list of region masks, as TQROIL::Split returns it.
class TQListROIL : public TQListTemplate<TQROIL> {};
