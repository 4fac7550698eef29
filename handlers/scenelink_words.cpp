// SPDX-License-Identifier: GPL-3.0-or-later
// The words a scene link's copies may reach from its first byte on (links of version 2): the
// lessons' scene files as they came with the program when that version was made, in both
// languages, then a scene file's frame with a title and note and the start scene. Part of the
// link's format: these are never changed, so that a link once made opens in every later program;
// a lesson changed later is still found here in the parts it kept.
//
// Names in this file: the scene file's fields (see scenestate.h).
#include <string_view>

namespace handlers {

// Declaring the constant extern before its definition gives it external linkage. A const variable
// at namespace scope would otherwise be local to this translation unit, and the link code in other
// files could not refer to it by name.
extern const std::string_view kSceneLinkWords;

// A raw string with the delimiter `words`, so the quotes, colons and braces of the scene files
// need no escapes, and the text ends only at `)words"`. It holds nine scene objects, one after
// another with no commas between them, so the whole is not one JSON value and is never parsed
// here. Their order is seven lessons, then a frame with title, note, a zoom view and partial
// light, then the start scene. Every byte counts, indentation and line ends included, since a
// link's copies point into it by position. The view refers to the literal's static storage, and
// its size leaves out the terminating null.
const std::string_view kSceneLinkWords = R"words({
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "Μια σχεδόν σημειακή πηγή: μια καθαρή σκιά",
    "en": "A nearly point-like source: a sharp shadow"
  },
  "note": {
    "el": "Η πηγή είναι όσο μικρή επιτρέπει η μπάρα R. Κοιτάξτε τη λωρίδα δίπλα στο πέτασμα: η σκιά πίσω από το εμπόδιο είναι σκοτεινή και η παρασκιά γύρω της είναι μια λεπτή ταινία, οπότε η σκιά έχει καθαρό όριο. Μεγαλώστε την πηγή με το R και πατήστε ΥΠΟΛΟΓΙΣΜΟΙ: η παρασκιά πλαταίνει.",
    "en": "The source is as small as the R bar allows. Look at the band beside the screen: the full shadow behind the obstacle is dark, and the half-shadow around it is a thin strip, so the shadow has a sharp edge. Make the source larger with R and press CALCULATIONS: the half-shadow widens."
  },
  "view": "standard",
  "aktina": 5,
  "xkentro": 0,
  "ykentro": 0,
  "ykentro2": 0,
  "megethos": 30,
  "thesiy": 100,
  "thesiothoni": 30,
  "thesiempodio": 15,
  "diastasiemp": 10,
  "diastasipigis": 15,
  "piges2": false,
  "xromata": false,
  "xaitham": false,
  "light": "total"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "Πηγή μεγαλύτερη από το εμπόδιο: η σκιά τελειώνει πριν από το πέτασμα",
    "en": "A source larger than the obstacle: the full shadow ends before the screen"
  },
  "note": {
    "el": "Η πηγή είναι πολύ μεγαλύτερη από το μικρό εμπόδιο. Οι δύο συνεχείς γραμμές από τα άκρα του εμποδίου συναντιούνται πριν φτάσουν στο πέτασμα, οπότε κανένα σημείο του πετάσματος δεν κρύβεται από όλη την πηγή: η λωρίδα δείχνει παρασκιά και φως, όχι σκιά.",
    "en": "The source is much larger than the small obstacle. The two solid lines through the obstacle's ends meet before they reach the screen, so no point of the screen is hidden from the whole source: the band shows half-shadow and light, but no full shadow."
  },
  "view": "standard",
  "aktina": 90,
  "xkentro": -30,
  "ykentro": 0,
  "ykentro2": 0,
  "megethos": 10,
  "thesiy": 100,
  "thesiothoni": 30,
  "thesiempodio": 15,
  "diastasiemp": 10,
  "diastasipigis": 15,
  "piges2": false,
  "xromata": false,
  "xaitham": false,
  "light": "total"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "Η πηγή πλησιάζει το εμπόδιο: η παρασκιά μεγαλώνει",
    "en": "A source moved towards the obstacle: the half-shadow grows"
  },
  "note": {
    "el": "Η πηγή είναι όσο κοντά στο εμπόδιο επιτρέπει η μπάρα X. Συγκρίνετε τη λωρίδα με την αρχική σκηνή: η παρασκιά απλώνεται πολύ περισσότερο στο πέτασμα, γιατί από κάθε άκρο του εμποδίου η πηγή φαίνεται υπό μεγαλύτερη γωνία. Μετακινήστε το X πίσω και πατήστε ΥΠΟΛΟΓΙΣΜΟΙ: η παρασκιά μικραίνει.",
    "en": "The source stands as near the obstacle as the X bar allows. Compare the band with the start scene: the half-shadow reaches much further along the screen, because from each end of the obstacle the source fills a wider angle. Move X back and press CALCULATIONS: the half-shadow shrinks."
  },
  "view": "standard",
  "aktina": 50,
  "xkentro": 30,
  "ykentro": 0,
  "ykentro2": 0,
  "megethos": 30,
  "thesiy": 100,
  "thesiothoni": 30,
  "thesiempodio": 15,
  "diastasiemp": 10,
  "diastasipigis": 15,
  "piges2": false,
  "xromata": false,
  "xaitham": false,
  "light": "total"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "Δύο πηγές που εφάπτονται και οι παρασκιές τους που επικαλύπτονται",
    "en": "Two touching sources and their overlapping half-shadows"
  },
  "note": {
    "el": "Δύο ίσες πηγές εφάπτονται, η μία πάνω από την άλλη. Η καθεμία έχει τη δική της σκιά στο πέτασμα, στην πλευρά που είναι μακριά της: της πάνω πηγής κάτω από τη μέση, της κάτω πηγής πάνω από αυτήν. Στη μέση του πετάσματος οι δύο παρασκιές επικαλύπτονται και η λωρίδα εκεί φωτίζεται από μέρη και των δύο πηγών. Κανένα σημείο του πετάσματος δεν κρύβεται και από τις δύο πηγές μαζί, οπότε η λωρίδα δεν είναι πουθενά μαύρη. Με το ΕΠΙΜΕΡΟΥΣ η γραφική παράσταση δείχνει την καμπύλη κάθε πηγής.",
    "en": "Two equal sources touch, one above the other. Each has its own full shadow on the screen, on the side away from it: the upper source's below the middle, the lower source's above it. In the middle of the screen the two half-shadows overlap, and the band there is lit by parts of both sources. No point of the screen is hidden from both sources at once, so the band is nowhere black. With PARTIAL the graph shows each source's curve."
  },
  "view": "standard",
  "aktina": 40,
  "xkentro": 0,
  "ykentro": 40,
  "ykentro2": 40,
  "megethos": 30,
  "thesiy": 100,
  "thesiothoni": 30,
  "thesiempodio": 15,
  "diastasiemp": 10,
  "diastasipigis": 15,
  "piges2": true,
  "xromata": false,
  "xaitham": false,
  "light": "total"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "Κόκκινη και πράσινη πηγή: χρωματιστές σκιές",
    "en": "Red and green sources: coloured shadows"
  },
  "note": {
    "el": "Μια κόκκινη πηγή πάνω και μια πράσινη κάτω φωτίζουν το πέτασμα. Η Μέθοδος Αλ Χάιθαμ είναι επιλεγμένη, οπότε η λωρίδα δείχνει, με το χρώμα κάθε πηγής, πόσο από αυτήν βλέπει ένα σημείο. Όπου το εμπόδιο κρύβει από ένα σημείο ολόκληρη την κόκκινη πηγή και τίποτα από την πράσινη, η λωρίδα είναι πράσινη· όπου κρύβει ολόκληρη την πράσινη και τίποτα από την κόκκινη, είναι κόκκινη· όπου δεν κρύβει καμία από τις δύο, το κόκκινο και το πράσινο δίνουν μαζί κίτρινο. Μια σκιά μπορεί να έχει χρώμα.",
    "en": "A red source above and a green one below light the screen. Al Haytham's method is checked, so the band shows, in each source's colour, how much of that source a point sees. Where the obstacle hides the whole red source from a point and none of the green one, the band is green; where it hides the whole green source and none of the red, it is red; where it hides neither, red and green add up to yellow. A shadow can have a colour."
  },
  "view": "standard",
  "aktina": 30,
  "xkentro": 0,
  "ykentro": 60,
  "ykentro2": 0,
  "megethos": 30,
  "thesiy": 100,
  "thesiothoni": 30,
  "thesiempodio": 15,
  "diastasiemp": 10,
  "diastasipigis": 15,
  "piges2": true,
  "xromata": true,
  "xaitham": true,
  "light": "total"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "Ο λόγος του Αλ Χάιθαμ σε σύγκριση με το φωτομετρικό φως",
    "en": "Al Haytham's ratio compared with the photometric light"
  },
  "note": {
    "el": "Μια μεγάλη πηγή κοντά στο εμπόδιο: όλο το πέτασμα είναι σε παρασκιά. Αφήστε τον δείκτη πάνω στη γραμμή του πετάσματος για να διαβάσετε σε κάθε ύψος τον λόγο φ/θ του Αλ Χάιθαμ δίπλα στη σχετική φωτομετρική ένταση: στη μέση του πετάσματος είναι περίπου 0,51 και 0,67, στα άκρα του περίπου 0,99 και 0,47. Η γραφική παράσταση δείχνει τη σχετική φωτομετρική ένταση με μπλε και, με λευκό, το φως κατά τον λόγο των γωνιών στο κέντρο της πηγής, περίπου 0,72 στη μέση: η λευκή και η μπλε καμπύλη μένουν κοντά η μία στην άλλη σε όλο το πέτασμα. Η Μέθοδος Αλ Χάιθαμ είναι επιλεγμένη: η κίτρινη καμπύλη είναι η λευκή διορθωμένη με την απόσταση, και η λωρίδα τη δείχνει σε γκρίζο. Η κίτρινη συναντά τη λευκή στη μέση του πετάσματος, αλλά στα άκρα του ανεβαίνει στο 0,93 περίπου, ενώ η μπλε πέφτει στο 0,47 περίπου.",
    "en": "A large source near the obstacle: the whole screen is in half-shadow. Rest the pointer on the screen line to read, at each height, Al Haytham's ratio φ/θ beside the relative photometric light: in the middle of the screen they are about 0.51 and 0.67, at its ends about 0.99 and 0.47. The graph shows the relative photometric light in blue and, in white, the light by the ratio of angles at the source's centre, about 0.72 in the middle: the white and the blue stay near each other along the whole screen. Al Haytham's method is checked: the yellow curve is the white one rescaled by the distance, and the band shows it in grey. The yellow meets the white in the middle of the screen, but at its ends it rises to about 0.93 while the blue falls to about 0.47."
  },
  "view": "standard",
  "aktina": 70,
  "xkentro": 20,
  "ykentro": 0,
  "ykentro2": 0,
  "megethos": 20,
  "thesiy": 100,
  "thesiothoni": 30,
  "thesiempodio": 15,
  "diastasiemp": 10,
  "diastasipigis": 15,
  "piges2": false,
  "xromata": false,
  "xaitham": true,
  "light": "total"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "Η γραμμική πηγή: το μέρος της πηγής που φαίνεται",
    "en": "The linear source: the fraction of the source seen"
  },
  "note": {
    "el": "Κοιτάξτε τη γραμμική πηγή κάτω: μια πηγή, ένα εμπόδιο όσο μακρύ είναι αυτή, και το πέτασμα πίσω του. Το διάγραμμα δεξιά είναι το μέρος της πηγής που βλέπει κάθε σημείο του πετάσματος: τίποτα στη μέση, όπου το εμπόδιο την κρύβει όλη, ολόκληρη προς τα άκρα, και μια ευθεία άνοδος ανάμεσα, στην παρασκιά.",
    "en": "Look at the linear source below: a source, an obstacle as long as it, and the screen behind. The diagram on the right is the part of the source each point of the screen sees: none in the middle, where the obstacle hides all of it, all of it towards the ends, and a straight rise between, in the half-shadow."
  },
  "view": "standard",
  "aktina": 50,
  "xkentro": 0,
  "ykentro": 0,
  "ykentro2": 0,
  "megethos": 30,
  "thesiy": 100,
  "thesiothoni": 60,
  "thesiempodio": 40,
  "diastasiemp": 10,
  "diastasipigis": 10,
  "piges2": false,
  "xromata": false,
  "xaitham": false,
  "light": "total"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "title": {
    "el": "",
    "en": ""
  },
  "note": {
    "el": "",
    "en": ""
  },
  "view": "zoom",
  "light": "partial"
}
{
  "skiafoto": "skiafoto-scene",
  "version": 1,
  "view": "standard",
  "aktina": 50,
  "xkentro": 0,
  "ykentro": 0,
  "ykentro2": 0,
  "megethos": 30,
  "thesiy": 100,
  "thesiothoni": 30,
  "thesiempodio": 15,
  "diastasiemp": 10,
  "diastasipigis": 15,
  "piges2": false,
  "xromata": false,
  "xaitham": false,
  "light": "total"
}
)words";

} // namespace handlers
