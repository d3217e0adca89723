/*
 * Hands out the single shared TableState, built on first use.
 */
#include "quillonedit/tables/TableState.h"

namespace quillon::detail {

TableState& tableState()
{
    static TableState state;
    return state;
}

} // namespace quillon::detail
