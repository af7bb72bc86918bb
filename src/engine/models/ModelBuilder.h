#pragma once

#include "engine/models/ModelAsset.h"
#include "engine/models/ModelFiles.h"

#include <string>

/// Turns a model's file, with those it is based on and those it contains, into meshes, clips and emitters.
/// Throws RecordError, naming the file and the place in it.
ModelAsset BuildModel(ModelFiles& files, const std::string& name);
