/*
 * Combines mesh component selections as sets. Each component's parallel index lists become sorted,
 * unique (first, second) pairs, with single-indexed elements paired with 0 so both kinds share one
 * path. A standard set algorithm then combines the two lists, and the result is written back into
 * a new component. The new component takes its kind and indexing from held alone; incoming's kind
 * is not checked here, which is what sameComponentKind is for.
 */
#include "Component.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace mayahost {

namespace {

using Element = std::pair<int, int>;

// The component's elements ascending without duplicates; single-indexed elements pair with 0.
std::vector<Element> sortedElements(const Component& component)
{
    std::vector<Element> elements;
    elements.reserve(component.first.size());
    // second may be shorter than first (it is empty for single-indexed kinds); any missing entry
    // counts as 0.
    for (size_t i = 0; i < component.first.size(); ++i)
        elements.emplace_back(component.first[i], i < component.second.size() ? component.second[i] : 0);
    // A word such as p.vtx[*] or p.vtxFace[*][*], and a component merged before, come in order.
    if (!std::is_sorted(elements.begin(), elements.end())) std::sort(elements.begin(), elements.end());
    // unique only drops adjacent repeats, which is enough once sorted. Example: first {3,1,3}
    // gives (1,0),(3,0).
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    return elements;
}

// Both inputs must be sorted and unique, as the std::set_ algorithms require, and the output is
// sorted and unique too. Example Difference: a={(1,0),(2,0),(3,0)}, b={(2,0)} gives {(1,0),(3,0)}.
std::vector<Element> combine(const std::vector<Element>& a, const std::vector<Element>& b, ComponentMerge how)
{
    std::vector<Element> out;
    // A difference never holds more than a; a union or symmetric difference can hold up to a plus
    // b.
    out.reserve(how == ComponentMerge::Difference ? a.size() : a.size() + b.size());
    auto into = std::back_inserter(out);
    switch (how) {
    case ComponentMerge::Union:
        std::set_union(a.begin(), a.end(), b.begin(), b.end(), into);
        break;
    case ComponentMerge::Difference:
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), into);
        break;
    case ComponentMerge::SymmetricDifference:
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), into);
        break;
    }
    return out;
}

}  // namespace

bool sameComponentKind(const Component& a, const Component& b)
{
    // A vertex-face component and a vertex component differ in both type and indexing, so they
    // never combine.
    return a.kind == b.kind && a.doubleIndexed == b.doubleIndexed;
}

std::shared_ptr<Component> mergeComponents(const Component& held, const Component& incoming, ComponentMerge how)
{
    auto merged = std::make_shared<Component>();
    merged->kind = held.kind;
    merged->doubleIndexed = held.doubleIndexed;
    const std::vector<Element> elements = combine(sortedElements(held), sortedElements(incoming), how);
    merged->first.reserve(elements.size());
    // second is filled only for double-indexed kinds, keeping first and second parallel; for
    // single-indexed kinds the paired zeros are dropped again.
    if (held.doubleIndexed) merged->second.reserve(elements.size());
    for (const Element& element : elements) {
        merged->first.push_back(element.first);
        if (held.doubleIndexed) merged->second.push_back(element.second);
    }
    return merged;
}

}  // namespace mayahost
