// The small routines every unit calls: boxes, number and text conversion, paths, dates, waiting.
#pragma once
#include "core/missing_values.h"
#include "core/tools_datetime.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "core/tools_text.h"
