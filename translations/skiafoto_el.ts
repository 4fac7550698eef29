<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Cylindrical sources</source>
        <translation>Κυλινδρικές πηγές</translation>
    </message>
    <message>
        <source>Radius of the sources</source>
        <translation>Ακτίνα των πηγών</translation>
    </message>
    <message>
        <source>Horizontal position of the sources</source>
        <translation>Οριζόντια θέση των πηγών</translation>
    </message>
    <message>
        <source>Height of the first source</source>
        <translation>Ύψος της πρώτης πηγής</translation>
    </message>
    <message>
        <source>Position of the second source</source>
        <translation>Θέση της δεύτερης πηγής</translation>
    </message>
    <message>
        <source>Size of the obstacle</source>
        <translation>Μέγεθος του εμποδίου</translation>
    </message>
    <message>
        <source>Examined point on the screen</source>
        <translation>Εξεταζόμενο σημείο του πετάσματος</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Τερματίζει το πρόγραμμα</translation>
    </message>
    <message>
        <source>Shows the scene on the whole screen</source>
        <translation>Δείχνει τη διάταξη σε όλη την οθόνη</translation>
    </message>
    <message>
        <source>Returns from the whole screen to the four windows</source>
        <translation>Επιστρέφει από την πλήρη οθόνη στα τέσσερα παράθυρα</translation>
    </message>
    <message>
        <source>Draws the light along the screen: the band beside it and the curves of the graph</source>
        <translation>Σχεδιάζει το φως κατά μήκος του πετάσματος: τη λωρίδα δίπλα του και τις καμπύλες της γραφικής παράστασης</translation>
    </message>
    <message>
        <source>Adds a second source below the first</source>
        <translation>Προσθέτει δεύτερη πηγή κάτω από την πρώτη</translation>
    </message>
    <message>
        <source>Sources and band in colour: red the first source, green the second</source>
        <translation>Πηγές και λωρίδα με χρώμα: κόκκινη η πρώτη πηγή, πράσινη η δεύτερη</translation>
    </message>
    <message>
        <source>The band and the graph show the ratio of angles rescaled by the distance</source>
        <translation>Η λωρίδα και η γραφική παράσταση δείχνουν τον λόγο των γωνιών διορθωμένο με την απόσταση</translation>
    </message>
    <message>
        <source>With two sources the graph shows their mean light</source>
        <translation>Με δύο πηγές η γραφική παράσταση δείχνει τον μέσο όρο του φωτός τους</translation>
    </message>
    <message>
        <source>With two sources the graph shows each source&apos;s light</source>
        <translation>Με δύο πηγές η γραφική παράσταση δείχνει το φως κάθε πηγής</translation>
    </message>
    <message>
        <source>Linear source</source>
        <translation>Γραμμική πηγή</translation>
    </message>
    <message>
        <source>Position of the obstacle</source>
        <translation>Θέση του εμποδίου</translation>
    </message>
    <message>
        <source>Size of the source</source>
        <translation>Μέγεθος της πηγής</translation>
    </message>
    <message>
        <source>Position of the screen</source>
        <translation>Θέση του πετάσματος</translation>
    </message>
    <message>
        <source>blue: the relative photometric light of the first source</source>
        <translation>μπλε: η σχετική φωτομετρική ένταση της πρώτης πηγής</translation>
    </message>
    <message>
        <source>blue: the relative photometric light</source>
        <translation>μπλε: η σχετική φωτομετρική ένταση</translation>
    </message>
    <message>
        <source>green-blue: the relative photometric light of the second source</source>
        <translation>πρασινομπλέ: η σχετική φωτομετρική ένταση της δεύτερης πηγής</translation>
    </message>
    <message>
        <source>purple: the mean relative photometric light of the two sources</source>
        <translation>μωβ: ο μέσος όρος της σχετικής φωτομετρικής έντασης των δύο πηγών</translation>
    </message>
    <message>
        <source>white: the ratio of angles</source>
        <translation>λευκό: ο λόγος των γωνιών</translation>
    </message>
    <message>
        <source>yellow: the ratio of angles rescaled by the distance</source>
        <translation>κίτρινο: ο λόγος των γωνιών διορθωμένος με την απόσταση</translation>
    </message>
    <message>
        <source>First source</source>
        <translation>Πρώτη πηγή</translation>
    </message>
    <message>
        <source>Second source</source>
        <translation>Δεύτερη πηγή</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source> of radius %1 centred at (%2, %3); on the screen: %4</source>
        <translation> ακτίνας %1 με κέντρο το (%2, %3)· στο πέτασμα: %4</translation>
    </message>
    <message>
        <source>full light</source>
        <translation>πλήρης φωτισμός</translation>
    </message>
    <message>
        <source>Obstacle on x = 100 from %1 to %2; screen on x = 200</source>
        <translation>Εμπόδιο στο x = 100 από %1 έως %2· πέτασμα στο x = 200</translation>
    </message>
    <message>
        <source>The light along the screen: axes only; CALCULATIONS draws the curves.</source>
        <translation>Το φως κατά μήκος του πετάσματος: μόνο οι άξονες· οι ΥΠΟΛΟΓΙΣΜΟΙ σχεδιάζουν τις καμπύλες.</translation>
    </message>
    <message>
        <source>The light along the screen, from 0 to 1 against the height: </source>
        <translation>Το φως κατά μήκος του πετάσματος, από 0 έως 1, ως προς το ύψος: </translation>
    </message>
    <message>
        <source>no full shadow</source>
        <translation>χωρίς σκιά</translation>
    </message>
    <message>
        <source>full shadow from %1 to %2</source>
        <translation>σκιά από %1 έως %2</translation>
    </message>
    <message>
        <source>Source on x = 0 from %1 to %2; obstacle on x = %3 from %4 to %5; screen on x = %6; %7.</source>
        <translation>Πηγή στο x = 0 από %1 έως %2· εμπόδιο στο x = %3 από %4 έως %5· πέτασμα στο x = %6· %7.</translation>
    </message>
    <message>
        <source>half-height %1</source>
        <translation>μισό ύψος %1</translation>
    </message>
    <message>
        <source>y = %1</source>
        <translation>y = %1</translation>
    </message>
    <message>
        <source>The part of the source each point of the screen sees: </source>
        <translation>Το ποσοστό της πηγής που βλέπει κάθε σημείο του πετάσματος: </translation>
    </message>
    <message>
        <source>Graph of the light along the screen</source>
        <translation>Γραφική παράσταση του φωτός κατά μήκος του πετάσματος</translation>
    </message>
    <message>
        <source>Diagram of the light of the linear source</source>
        <translation>Διάγραμμα του φωτός της γραμμικής πηγής</translation>
    </message>
    <message>
        <source>The diagram: a light source, a point of the screen and an obstacle between them. The two tangent rays from the point to the source form the angle θ. The obstacle&apos;s upper end hides part of the source: the extreme ray past it, in red, and the upper tangent ray form the angle φ, and the part of the source that the point sees is drawn in red. The light at the point is φ/θ.</source>
        <translation>Το διάγραμμα: μια φωτεινή πηγή, ένα σημείο του πετάσματος και ένα εμπόδιο ανάμεσά τους. Οι δύο εφαπτόμενες ακτίνες από το σημείο προς την πηγή σχηματίζουν τη γωνία θ. Το πάνω άκρο του εμποδίου κρύβει μέρος της πηγής: η ακραία ακτίνα που περνά δίπλα του, με κόκκινο, και η πάνω εφαπτόμενη ακτίνα σχηματίζουν τη γωνία φ, και το μέρος της πηγής που βλέπει το σημείο είναι σχεδιασμένο με κόκκινο. Το φως στο σημείο είναι φ/θ.</translation>
    </message>
    <message>
        <source>Light at the examined point (200, %1): %2</source>
        <translation>Φως στο εξεταζόμενο σημείο (200, %1): %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>· </translation>
    </message>
</context>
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
        <translation>Για περισσότερα: η πραγματεία του Ιμπν αλ-Χάιθαμ για τις σκιές, «Περί της φύσεως των σκιών»</translation>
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
        <source>Usage: skiafoto [--lang en|el] [--site URL] [--help] [--version] [SCENE.skiafoto]
Light, shadow and half-shadow after Al Haytham: cylindrical and linear light sources, an obstacle and a screen.

  --lang en|el  speak English or Greek (by default the system&apos;s language, from LANG)
  --site URL    the address of the browser edition&apos;s site: the menu copies links to
                the scene there (also SKIAFOTO_SITE)
  -h, --help    print this help and end
  --version     print the program&apos;s version and end
  SCENE         a scene file to open after the introduction
</source>
        <translation>Χρήση: skiafoto [--lang en|el] [--site URL] [--help] [--version] [ΣΚΗΝΗ.skiafoto]
Φως, σκιά και παρασκιά κατά τον Αλ Χάιθαμ: κυλινδρικές και γραμμική φωτεινή πηγή, ένα εμπόδιο και ένα πέτασμα.

  --lang en|el  αγγλικά ή ελληνικά (αλλιώς η γλώσσα του συστήματος, από το LANG)
  --site URL    η διεύθυνση του ιστότοπου της έκδοσης για φυλλομετρητή: το μενού αντιγράφει
                συνδέσμους προς τη σκηνή εκεί (επίσης SKIAFOTO_SITE)
  -h, --help    τυπώνει αυτή τη βοήθεια και τελειώνει
  --version     τυπώνει την έκδοση του προγράμματος και τελειώνει
  ΣΚΗΝΗ         ένα αρχείο σκηνής που ανοίγει μετά την εισαγωγή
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
    <name>Number</name>
    <message>
        <source>.</source>
        <extracomment>The decimal separator of the numbers the user reads (not of the data files).</extracomment>
        <translation>,</translation>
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
        <translation>  σχετική φωτομετρική ένταση </translation>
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
    <message>
        <source>; </source>
        <translation>· </translation>
    </message>
</context>
<context>
    <name>ScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Κύλιση εδώ</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Αριστερό άκρο</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Πάνω άκρο</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Δεξί άκρο</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω άκρο</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Μία σελίδα αριστερά</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Μία σελίδα πάνω</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Μία σελίδα δεξιά</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Μία σελίδα κάτω</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Κύλιση αριστερά</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Κύλιση πάνω</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Κύλιση δεξιά</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Κύλιση κάτω</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Skiafoto…</source>
        <translation>Φόρτωση του Skiafoto…</translation>
    </message>
    <message>
        <source>This browser cannot run Skiafoto: it has no WebAssembly. Open the page in a current Firefox, Chromium, Chrome, Edge or Safari.</source>
        <translation>Ο φυλλομετρητής δεν μπορεί να τρέξει το Skiafoto: δεν έχει WebAssembly. Ανοίξτε τη σελίδα σε έναν σύγχρονο Firefox, Chromium, Chrome, Edge ή Safari.</translation>
    </message>
    <message>
        <source>Skiafoto could not be loaded</source>
        <translation>Το Skiafoto δεν φορτώθηκε</translation>
    </message>
    <message>
        <source>Check the connection and reload the page.</source>
        <translation>Ελέγξτε τη σύνδεση και φορτώστε ξανά τη σελίδα.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Φόρτωση ξανά</translation>
    </message>
    <message>
        <source>Skiafoto has ended.</source>
        <translation>Το Skiafoto τερματίστηκε.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ξεκίνημα από την αρχή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Save picture as PNG</source>
        <translation>Αποθήκευση εικόνας ως PNG</translation>
    </message>
    <message>
        <source>Save picture as SVG</source>
        <translation>Αποθήκευση εικόνας ως SVG</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Αποθήκευση δεδομένων ως CSV</translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation>Η εικόνα δεν αντιγράφηκε: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>γραμμή %1, στήλη %2: %3</translation>
    </message>
    <message>
        <source>the text goes on after the end of the value</source>
        <translation>το κείμενο συνεχίζει μετά το τέλος της τιμής</translation>
    </message>
    <message>
        <source>a value was expected</source>
        <translation>αναμενόταν μια τιμή</translation>
    </message>
    <message>
        <source>the values are nested too deep</source>
        <translation>οι τιμές είναι φωλιασμένες πολύ βαθιά</translation>
    </message>
    <message>
        <source>the text ends where a value was expected</source>
        <translation>το κείμενο τελειώνει εκεί όπου αναμενόταν μια τιμή</translation>
    </message>
    <message>
        <source>a name in quotes was expected</source>
        <translation>αναμενόταν ένα όνομα σε εισαγωγικά</translation>
    </message>
    <message>
        <source>&apos;:&apos; was expected after the name</source>
        <translation>αναμενόταν &apos;:&apos; μετά το όνομα</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; comes twice in one object</source>
        <translation>το όνομα «%1» εμφανίζεται δύο φορές στο ίδιο αντικείμενο</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;}&apos; was expected</source>
        <translation>αναμενόταν &apos;,&apos; ή &apos;}&apos;</translation>
    </message>
    <message>
        <source>&apos;,&apos; or &apos;]&apos; was expected</source>
        <translation>αναμενόταν &apos;,&apos; ή &apos;]&apos;</translation>
    </message>
    <message>
        <source>four hexadecimal digits were expected after \u</source>
        <translation>αναμένονταν τέσσερα δεκαεξαδικά ψηφία μετά το \u</translation>
    </message>
    <message>
        <source>the text ends inside a string</source>
        <translation>το κείμενο τελειώνει μέσα σε μια συμβολοσειρά</translation>
    </message>
    <message>
        <source>a control character stands in a string</source>
        <translation>ένας χαρακτήρας ελέγχου βρίσκεται μέσα σε μια συμβολοσειρά</translation>
    </message>
    <message>
        <source>%1 is the first half of a surrogate pair, without the second after it</source>
        <translation>το %1 είναι το πρώτο μισό ενός ζεύγους υποκατάστασης, χωρίς το δεύτερο μετά από αυτό</translation>
    </message>
    <message>
        <source>an unknown escape %1 stands in a string</source>
        <translation>μια άγνωστη ακολουθία διαφυγής %1 βρίσκεται μέσα σε μια συμβολοσειρά</translation>
    </message>
    <message>
        <source>digits were expected after the decimal point</source>
        <translation>αναμένονταν ψηφία μετά την υποδιαστολή</translation>
    </message>
    <message>
        <source>digits were expected in the exponent</source>
        <translation>αναμένονταν ψηφία στον εκθέτη</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>ο αριθμός %1 είναι πολύ μεγάλος</translation>
    </message>
    <message>
        <source>%1 is the second half of a surrogate pair, without the first before it</source>
        <translation>το %1 είναι το δεύτερο μισό ενός ζεύγους υποκατάστασης, χωρίς το πρώτο πριν από αυτό</translation>
    </message>
    <message>
        <source>the bytes here are not UTF-8 text, as a scene file is</source>
        <translation>τα byte εδώ δεν είναι κείμενο UTF-8, όπως ένα αρχείο σκηνής</translation>
    </message>
    <message>
        <source>a NUL byte stands here: a scene file is text</source>
        <translation>εδώ βρίσκεται ένα byte NUL: ένα αρχείο σκηνής είναι κείμενο</translation>
    </message>
    <message>
        <source>a NUL character (\u0000) stands in a string: a text cannot hold it</source>
        <translation>ένας χαρακτήρας NUL (\u0000) βρίσκεται μέσα σε μια συμβολοσειρά: ένα κείμενο δεν μπορεί να τον έχει</translation>
    </message>
</context>
<context>
    <name>SceneLink</name>
    <message>
        <source>The link is cut short or changed: it does not hold a whole scene.</source>
        <translation>Ο σύνδεσμος είναι κομμένος ή αλλαγμένος: δεν περιέχει ολόκληρη σκηνή.</translation>
    </message>
    <message>
        <source>The link is longer than any scene&apos;s (over %1 characters).</source>
        <translation>Ο σύνδεσμος είναι μακρύτερος από κάθε σκηνής (πάνω από %1 χαρακτήρες).</translation>
    </message>
    <message>
        <source>The link was made by a newer Skiafoto (format %1; this one reads up to %2): open it there, or update Skiafoto.</source>
        <translation>Ο σύνδεσμος φτιάχτηκε από νεότερο Skiafoto (μορφή %1· αυτό διαβάζει έως τη %2): ανοίξτε τον εκεί ή ενημερώστε το Skiafoto.</translation>
    </message>
    <message>
        <source>The link holds more than a scene (over %1 bytes).</source>
        <translation>Ο σύνδεσμος περιέχει περισσότερα από μια σκηνή (πάνω από %1 bytes).</translation>
    </message>
    <message>
        <source>The link names no lesson of this Skiafoto (the lessons are 1 to %1).</source>
        <translation>Ο σύνδεσμος δεν ονομάζει κανένα μάθημα αυτού του Skiafoto (τα μαθήματα είναι από 1 έως %1).</translation>
    </message>
</context>
<context>
    <name>SceneFile</name>
    <message>
        <source>%1 holds a text in each language: the one in &quot;%2&quot; is not a text.</source>
        <translation>%1 έχει ένα κείμενο για κάθε γλώσσα: αυτό στο «%2» δεν είναι κείμενο.</translation>
    </message>
    <message>
        <source>%1 is not a text.</source>
        <translation>%1 δεν είναι κείμενο.</translation>
    </message>
    <message>
        <source>The file is too large for a scene (%1 bytes; a scene is at most %2).</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για σκηνή (%1 byte· μια σκηνή είναι το πολύ %2).</translation>
    </message>
    <message>
        <source>The file is not a scene: %1.</source>
        <translation>Το αρχείο δεν είναι σκηνή: %1.</translation>
    </message>
    <message>
        <source>The file is not a Skiafoto scene.</source>
        <translation>Το αρχείο δεν είναι σκηνή του Skiafoto.</translation>
    </message>
    <message>
        <source>The scene does not say its format&apos;s version.</source>
        <translation>Η σκηνή δεν λέει την έκδοση της μορφής της.</translation>
    </message>
    <message>
        <source>The scene was saved by a newer Skiafoto (format %1; this one reads up to %2): open it there, or update Skiafoto.</source>
        <translation>Η σκηνή αποθηκεύτηκε από νεότερο Skiafoto (μορφή %1· αυτό διαβάζει έως τη %2): ανοίξτε τη εκεί ή ενημερώστε το Skiafoto.</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number.</source>
        <translation>%1 είναι %2, όχι ακέραιος αριθμός.</translation>
    </message>
    <message>
        <source>%1 is %2, beyond its bar&apos;s ends (%3 to %4).</source>
        <translation>%1 είναι %2, έξω από τα άκρα της μπάρας (%3 έως %4).</translation>
    </message>
    <message>
        <source>%1 is neither true nor false.</source>
        <translation>%1 δεν είναι ούτε true ούτε false.</translation>
    </message>
    <message>
        <source>%1 is neither &quot;%2&quot; nor &quot;%3&quot;.</source>
        <translation>%1 δεν είναι ούτε «%2» ούτε «%3».</translation>
    </message>
    <message>
        <source>en</source>
        <translation>el</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 δεν είναι αριθμός.</translation>
    </message>
    <message>
        <source>The file is in UTF-32; a scene file is UTF-8 text.</source>
        <translation>Το αρχείο είναι σε UTF-32· ένα αρχείο σκηνής είναι κείμενο UTF-8.</translation>
    </message>
    <message>
        <source>The file is in UTF-16; a scene file is UTF-8 text.</source>
        <translation>Το αρχείο είναι σε UTF-16· ένα αρχείο σκηνής είναι κείμενο UTF-8.</translation>
    </message>
    <message>
        <source>The file holds nothing but zero bytes; a scene file is UTF-8 text.</source>
        <translation>Το αρχείο δεν έχει παρά μόνο μηδενικά byte· ένα αρχείο σκηνής είναι κείμενο UTF-8.</translation>
    </message>
    <message>
        <source>the check box “TWO sources”</source>
        <translation>το πλαίσιο «ΔΥΟ πηγές»</translation>
    </message>
    <message>
        <source>the check box “colored”</source>
        <translation>το πλαίσιο «έγχρωμα»</translation>
    </message>
    <message>
        <source>the check box “Al Haytham&apos;s method”</source>
        <translation>το πλαίσιο «Μέθοδος Αλ Χάιθαμ»</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>η προβολή</translation>
    </message>
    <message>
        <source>the light the graph shows (TOTAL LIGHT or PARTIAL)</source>
        <translation>το φως που δείχνει η γραφική παράσταση (ΣΥΝΟΛΙΚΟ ΦΩΣ ή ΕΠΙΜΕΡΟΥΣ)</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>ο τίτλος</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>η σημείωση</translation>
    </message>
    <message>
        <source>the radius R</source>
        <translation>η ακτίνα R</translation>
    </message>
    <message>
        <source>the sources&apos; horizontal position X</source>
        <translation>η οριζόντια θέση X των πηγών</translation>
    </message>
    <message>
        <source>the first source&apos;s height Y</source>
        <translation>το ύψος Y της πρώτης πηγής</translation>
    </message>
    <message>
        <source>the second source&apos;s position Yc</source>
        <translation>η θέση Yc της δεύτερης πηγής</translation>
    </message>
    <message>
        <source>the obstacle&apos;s size</source>
        <translation>το μέγεθος του εμποδίου</translation>
    </message>
    <message>
        <source>the examined point&apos;s height y</source>
        <translation>το ύψος y του εξεταζόμενου σημείου</translation>
    </message>
    <message>
        <source>the distance of the linear source&apos;s screen</source>
        <translation>η απόσταση του πετάσματος της γραμμικής πηγής</translation>
    </message>
    <message>
        <source>the distance of the linear source&apos;s obstacle</source>
        <translation>η απόσταση του εμποδίου της γραμμικής πηγής</translation>
    </message>
    <message>
        <source>half the dimension of the linear source&apos;s obstacle</source>
        <translation>το μισό μέγεθος του εμποδίου της γραμμικής πηγής</translation>
    </message>
    <message>
        <source>half the linear source&apos;s dimension</source>
        <translation>το μισό μέγεθος της γραμμικής πηγής</translation>
    </message>
</context>
<context>
    <name>Scenes</name>
    <message>
        <source>Skiafoto scene (*.skiafoto)</source>
        <translation>Σκηνή του Skiafoto (*.skiafoto)</translation>
    </message>
    <message>
        <source>The scene leaves out %1 and %2: they take their start values.</source>
        <translation>Λείπουν από τη σκηνή %1 και %2: παίρνουν τις αρχικές τιμές τους.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Open scene…</source>
        <translation>Άνοιγμα σκηνής…</translation>
    </message>
    <message>
        <source>Save scene…</source>
        <translation>Αποθήκευση σκηνής…</translation>
    </message>
    <message>
        <source>Lessons…</source>
        <translation>Μαθήματα…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Δεν ανοίγει το %1: %2</translation>
    </message>
    <message>
        <source>Open scene</source>
        <translation>Άνοιγμα σκηνής</translation>
    </message>
    <message>
        <source>Save scene</source>
        <translation>Αποθήκευση σκηνής</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Μαθήματα</translation>
    </message>
    <message>
        <source>The scene leaves out %1: it takes its start value.</source>
        <translation>Λείπει από τη σκηνή %1: παίρνει την αρχική τιμή.</translation>
    </message>
    <message>
        <source>Copy link to this scene</source>
        <translation>Αντιγραφή συνδέσμου προς αυτή τη σκηνή</translation>
    </message>
    <message>
        <source>Copy this link (Ctrl+C) and send it:</source>
        <translation>Αντιγράψτε αυτόν τον σύνδεσμο (Ctrl+C) και στείλτε τον:</translation>
    </message>
    <message>
        <source>Cannot open the link: %1</source>
        <translation>Ο σύνδεσμος δεν ανοίγει: %1</translation>
    </message>
</context>
</TS>
