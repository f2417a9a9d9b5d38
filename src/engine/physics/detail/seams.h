#pragma once

class b2Contact;

namespace mire::detail {

/// Whether a touching contact is only the corner of the next piece of ground, met by a body that glides over the join.
bool isSeam(b2Contact& contact);

}  // namespace mire::detail
