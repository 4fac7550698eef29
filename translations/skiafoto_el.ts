<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Apotelesma</name>
    <message>
        <source>CYLINDRICAL SOURCES</source>
        <translation>ΚΥΛΙΝΔΡΙΚΕΣ ΠΗΓΕΣ</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ΤΕΛΟΣ</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ΜΕΓΕΘΥΝΣΗ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ΠΙΣΩ</translation>
    </message>
    <message>
        <source> CALCULATIONS</source>
        <translation> ΥΠΟΛΟΓΙΣΜΟΙ</translation>
    </message>
    <message>
        <source>TWO sources</source>
        <translation>ΔΥΟ πηγές</translation>
    </message>
    <message>
        <source>colored</source>
        <translation>έγχρωμα</translation>
    </message>
    <message>
        <source>Al Haytham&apos;s method</source>
        <translation>Μέθοδος Αλ Χάιθαμ</translation>
    </message>
    <message>
        <source>TOTAL LIGHT</source>
        <translation>ΣΥΝΟΛΙΚΟ ΦΩΣ</translation>
    </message>
    <message>
        <source>PARTIAL</source>
        <translation>ΕΠΙΜΕΡΟΥΣ</translation>
    </message>
    <message>
        <source>Obstacle&apos;s size</source>
        <translation>Μέγεθος εμποδίου</translation>
    </message>
    <message>
        <source>Yc2 =</source>
        <translation>Yc2 =</translation>
    </message>
    <message>
        <source>yc = </source>
        <translation>yc = </translation>
    </message>
    <message>
        <source>Y = </source>
        <translation>Y = </translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>R=</source>
        <translation>R=</translation>
    </message>
    <message>
        <source>Yc2=</source>
        <translation>Yc2=</translation>
    </message>
    <message>
        <source>Y=</source>
        <translation>Y=</translation>
    </message>
    <message>
        <source>Yc = </source>
        <translation>Yc = </translation>
    </message>
</context>
<context>
    <name>Diagrlinear</name>
    <message>
        <source>INTENSITY OF LIGHT </source>
        <translation>ΕΝΤΑΣΗ ΦΩΤΟΣ </translation>
    </message>
</context>
<context>
    <name>Eisagogiki</name>
    <message>
        <source>ΕΙΣΑΓΩΓΗ</source>
        <translation>ΕΙΣΑΓΩΓΗ</translation>
    </message>
    <message>
        <source>Συνέχισε</source>
        <translation>Συνέχισε</translation>
    </message>
    <message>
        <source>A HISTORICAL APPROACH TO SKIAFOTO PHENOMENA</source>
        <translation>ΜΙΑ ΙΣΤΟΡΙΚΗ ΠΡΟΣΕΓΓΙΣΗ ΤΩΝ ΦΑΙΝΟΜΕΝΩΝ ΣΚΙΑΣ ΚΑΙ ΦΩΤΟΣ</translation>
    </message>
    <message>
        <source>Al Haytham&apos;s theory for the shadows gives us a way introduce photometric quantities</source>
        <translation>Η θεωρία του Αλ Χάιθαμ για τις σκιές μάς δίνει έναν τρόπο να εισαγάγουμε φωτομετρικά μεγέθη</translation>
    </message>
    <message>
        <source>We may consider as the amount of light, the percentage of the Source which illuminates a region</source>
        <translation>Ως ποσότητα φωτός μπορούμε να θεωρήσουμε το ποσοστό της φωτεινής πηγής που φωτίζει μια περιοχή</translation>
    </message>
    <message>
        <source>We consider two cases</source>
        <translation>Εξετάζουμε δύο περιπτώσεις</translation>
    </message>
    <message>
        <source>a) In the lower part (next screen) the case of a LINEAR SOURCE</source>
        <translation>α) Στο κάτω μέρος (επόμενη οθόνη) την περίπτωση μιας ΓΡΑΜΜΙΚΗΣ ΠΗΓΗΣ</translation>
    </message>
    <message>
        <source>that was studied by Al Haytham around 1000 AD.</source>
        <translation>που μελέτησε ο Αλ Χάιθαμ γύρω στο 1000 μ.Χ.</translation>
    </message>
    <message>
        <source>b) Cylindrical Sources (Next Screen)</source>
        <translation>β) Κυλινδρικές πηγές (επόμενη οθόνη)</translation>
    </message>
    <message>
        <source>The percentage of the Sourceς that illuminates a region is the ratio of the angle φ which is defined</source>
        <translation>Το ποσοστό της πηγής που φωτίζει μια περιοχή είναι ο λόγος της γωνίας φ που ορίζουν</translation>
    </message>
    <message>
        <source>by the two extrem rays that illuminate the point of the Screen,</source>
        <translation>οι δύο ακραίες ακτίνες που φωτίζουν το σημείο του πετάσματος,</translation>
    </message>
    <message>
        <source> to the angle θ that would subtend the two tangent rays if the Obstacle did not exist</source>
        <translation> προς τη γωνία θ που θα σχημάτιζαν οι δύο εφαπτόμενες ακτίνες, αν δεν υπήρχε το εμπόδιο</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Φωτεινή πηγή</translation>
    </message>
    <message>
        <source>point </source>
        <translation>σημείο </translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Πέτασμα</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Εμπόδιο</translation>
    </message>
    <message>
        <source>To read further: Ibn al-Haytham&apos;s treatise on shadows, «Περί της φύσεως των σκιών»</source>
        <translation>Για περισσότερα: η πραγματεία του Ibn al-Haytham για τις σκιές, «Περί της φύσεως των σκιών»</translation>
    </message>
    <message>
        <source>and his Book of Optics (Kitab al-Manazir), on the straight-line propagation of light</source>
        <translation>και το Βιβλίο της Οπτικής του (Kitab al-Manazir), για την ευθύγραμμη διάδοση του φωτός</translation>
    </message>
    <message>
        <source>«Ευθύγραμμη διάδοση του φωτός, σκιά και παρασκιά»</source>
        <translation>«Ευθύγραμμη διάδοση του φωτός, σκιά και παρασκιά»</translation>
    </message>
    <message>
        <source>Skiafoto, written by the Skiafoto contributors; free software under the GNU GPL</source>
        <translation>Skiafoto (Σκιαφώτο), γραμμένο από τους συντελεστές του Skiafoto· ελεύθερο λογισμικό με την άδεια GNU GPL</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ΣΥΝΕΧΕΙΑ</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Copy picture</source>
        <translation>Αντιγραφή εικόνας</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Αποθήκευση εικόνας…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Αποθήκευση δεδομένων…</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file</source>
        <translation>Δεν μπορεί να γραφτεί το %1: δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Δεν μπορεί να γραφτεί το %1: %2</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Εικόνα PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Σχέδιο SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Αποθήκευση δεδομένων</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Πίνακας CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Grafiki</name>
    <message>
        <source>Intensity of light for linear source</source>
        <translation>Ένταση φωτός γραμμικής πηγής</translation>
    </message>
</context>
<context>
    <name>Kernel</name>
    <message>
        <source>invalid arguments in rf</source>
        <translation>μη έγκυρα ορίσματα στη συνάρτηση rf</translation>
    </message>
    <message>
        <source>NO solution at all</source>
        <translation>ΚΑΜΙΑ λύση</translation>
    </message>
</context>
<context>
    <name>Linearsource</name>
    <message>
        <source>Linear Source</source>
        <translation>Γραμμική πηγή</translation>
    </message>
    <message>
        <source>Obstacle&apos;s Position = </source>
        <translation>Θέση εμποδίου = </translation>
    </message>
    <message>
        <source>Source&apos;s Dimension = </source>
        <translation>Μέγεθος πηγής = </translation>
    </message>
    <message>
        <source>Screen&apos;s Position = </source>
        <translation>Θέση πετάσματος = </translation>
    </message>
    <message>
        <source>Obstacle&apos;s Dimension=</source>
        <translation>Μέγεθος εμποδίου=</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Πέτασμα</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Εμπόδιο</translation>
    </message>
    <message>
        <source> Source</source>
        <translation> Πηγή</translation>
    </message>
    <message>
        <source>In the form in left we have a linear Source, an Obstacle and a Screen</source>
        <translation>Στο παράθυρο αριστερά έχουμε μια γραμμική πηγή, ένα εμπόδιο και ένα πέτασμα</translation>
    </message>
    <message>
        <source>In the right we may observe the light intensity according to Al Haytham</source>
        <translation>Στο παράθυρο δεξιά βλέπουμε την ένταση του φωτός κατά τον Αλ Χάιθαμ</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Usage: skiafoto [--lang en|el] [--help]
Light, shadow and half-shadow after Al Haytham: cylindrical and linear light sources, an obstacle and a screen.

  --lang en|el  speak English or Greek (by default the system&apos;s language, from LANG)
  -h, --help    print this help and end
</source>
        <translation>Χρήση: skiafoto [--lang en|el] [--help]
Φως, σκιά και παρασκιά κατά τον Αλ Χάιθαμ: κυλινδρικές και γραμμική φωτεινή πηγή, ένα εμπόδιο και ένα πέτασμα.

  --lang en|el  αγγλικά ή ελληνικά (αλλιώς η γλώσσα του συστήματος, από το LANG)
  -h, --help    τυπώνει αυτή τη βοήθεια και τελειώνει
</translation>
    </message>
    <message>
        <source>skiafoto: unknown argument: %1
</source>
        <translation>skiafoto: άγνωστο όρισμα: %1
</translation>
    </message>
    <message>
        <source>skiafoto: the %1 translation is missing
</source>
        <translation>skiafoto: λείπει η μετάφραση %1
</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>full light</source>
        <translation>πλήρης φωτισμός</translation>
    </message>
    <message>
        <source>half-shadow</source>
        <translation>παρασκιά</translation>
    </message>
    <message>
        <source>full shadow</source>
        <translation>σκιά</translation>
    </message>
    <message>
        <source>no shadow: the obstacle hides nothing</source>
        <translation>καμία σκιά: το εμπόδιο δεν κρύβει τίποτα</translation>
    </message>
    <message>
        <source>along the whole screen</source>
        <translation>σε όλο το πέτασμα</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>κάτω από %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>πάνω από %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>από %1 έως %2</translation>
    </message>
    <message>
        <source> (width %1)</source>
        <translation> (πλάτος %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> και </translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Πηγή %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>  relative photometric light </source>
        <translation>  σχετική φωτομετρική ένταση φωτός </translation>
    </message>
    <message>
        <source>  light by the ratio of angles at the centre </source>
        <translation>  φως κατά τον λόγο των γωνιών στο κέντρο </translation>
    </message>
    <message>
        <source>  Al Haytham&apos;s ratio φ/θ </source>
        <translation>  λόγος φ/θ του Αλ Χάιθαμ </translation>
    </message>
    <message>
        <source>Mean of the two sources, as the band shows it: </source>
        <translation>Μέσος όρος των δύο πηγών, όπως τον δείχνει η λωρίδα: </translation>
    </message>
    <message>
        <source>A source reaches the obstacle&apos;s line: the measures here assume that the obstacle stands between the whole source and the screen.</source>
        <translation>Μια πηγή φτάνει στη γραμμή του εμποδίου: οι τιμές εδώ προϋποθέτουν ότι το εμπόδιο βρίσκεται ανάμεσα σε ολόκληρη την πηγή και το πέτασμα.</translation>
    </message>
    <message>
        <source>Fraction of the source seen </source>
        <translation>Ποσοστό της πηγής που φαίνεται </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>Ζώνη: </translation>
    </message>
</context>
</TS>
