#pragma once
// The data folder's parts (DataParts.h), under the name the folders that have not moved onto parts include.
#include "tests/data/DataParts.h"
