#pragma once

#include "engine/models/ModelAsset.h"
#include "engine/models/ModelFolder.h"

#include <string>

/// Turns a model's file, with those it is based on and those it contains, into meshes, clips and emitters.
/// Throws RecordError, naming the file and the place in it.
ModelAsset BuildModel(ModelFolder& folder, const std::string& name);
