// The art check: any text is either a drawing or refused with a place and a reason.
#include "FuzzCheck.h"
#include "scene/content/ArtCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const oink::SvgProblem problem = oink::CheckSvg(oink::fuzz::Text(data, size));
    oink::fuzz::Check(problem.reason.empty() || !problem.where.empty(), "a refusal names its place");
    return 0;
}
