// A polygon mapped through a chain of up to ten mappings, each acting on the image of the one
// before: translation (1), reflection in the line PQ (2), point reflection (3), rotation (4),
// central stretching (5) and shear along the axis PQ (6). The chain list, the image list and
// the chart of the polygon with every image.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int MaxMappings = 10;

struct TAbbChain {
  int count = 0;  // the mappings 1 .. count
  // map[k][0] the kind of mapping k (1 to 6), map[k][1 .. 5] its parameters:
  // 1 dx, dy; 2 P.x, P.y, Q.x, Q.y; 3 Z.x, Z.y; 4 Z.x, Z.y, α (degrees); 5 Z.x, Z.y, k;
  // 6 P.x, P.y, Q.x, Q.y, α (degrees). Row 0 is not used.
  std::array<std::array<Extended, 6>, MaxMappings + 1> map{};
};

// The number of parameters of a kind (0 for a kind outside 1 to 6).
int ParamCount(int kind);
// Appends a mapping of the kind with its parameters (the first ParamCount of them): 0 when
// added, 22 for a reflection or shear whose axis has P = Q (nothing added), -1 with ten
// mappings already (nothing added).
int AppendMapping(TAbbChain& chain, int kind, const std::array<Extended, 5>& params);
// Removes the last mapping, when there is one.
void RemoveMapping(TAbbChain& chain);

// "k. name: parameters" of mapping k; the chain list of every mapping.
std::string MappingText(const TAbbChain& chain, int k);
std::vector<std::string> ChainLines(const TAbbChain& chain);

// A parameter as stored in the worksheet file: "." and the shortest digits that read back
// the same value.
std::string ParamText(Extended v);
// A stored parameter: a number with "." or "," as the decimal sign, else a term, evaluated as
// the parameter's field evaluates what is typed into it; an empty text reads 0, a term that the
// field would refuse NaN (which ends the chain when it is cleaned).
Extended ParamValue(const std::string& text);
// A chain as loaded: the count brought into 0 .. 10 (a negative count taken as 10), the kinds
// rounded, and the chain ended before the first mapping whose kind is not 1 to 6 or that has a
// parameter a typed one could not have (above 1e15 in size, or no value); rows beyond the chain
// cleared.
void CleanChain(TAbbChain& chain, int storedCount);

struct TAbbResult {
  // 0 when mapped; 3 for a polygon without vertices, 21 for a mapping that cannot be applied
  // (an axis with P = Q) or images beyond the range.
  int message = 0;
  std::vector<std::string> lines;           // the image list
  std::vector<std::vector<TVec2>> images;   // [0] the polygon, [k] its image after mapping k
};

TAbbResult ComputeImages(const std::vector<TVec2>& polygon, const TAbbChain& chain);

// The polygon and every image shown whole at equal units.
void ResetAbbChart(RChartModel& chart, const std::vector<std::vector<TVec2>>& images);
// The axes; the polygon in graph colour 0, image k in graph colour k.
void DrawAbbChart(RChartModel& chart, const std::vector<std::vector<TVec2>>& images);
