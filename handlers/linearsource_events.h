// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the linear source's four scroll bars: each writes its own label, clears both
// of the linear source's windows and draws the scene again.
//
// Names in this file (transliterated Greek):
//   thesiothoni_Change     θέση οθόνης        screen position bar moved
//   thesiempodio_Change    θέση εμποδίου      obstacle position bar moved
//   diastasiemp_Change     διάσταση εμποδίου  obstacle size bar moved
//   diastasipigis_Change   διάσταση πηγής     source size bar moved
#pragma once

namespace handlers {

void thesiothoni_Change();
void thesiempodio_Change();
void diastasiemp_Change();
void diastasipigis_Change();

} // namespace handlers
